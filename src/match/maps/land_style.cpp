/*
 * Ties the keys of a region's data to the fields of its style and states which must be given and
 * what values they may take. The optional ones have their defaults in the header.
 */
#include "match/maps/land_style.h"

#include "engine/assets/fields.h"

namespace Quorvil {

void PropScatter::Describe(Fields& fields) {
    fields.Required("Model", Model);
    fields.Required("Count", Count).NotNegative();
    // May be negative, since places inside the map count below 0.
    fields.Optional("Belt", Belt);
    fields.Optional("Size", Size);
    fields.Optional("Growth", Growth).NotNegative();
    fields.Optional("Clumping", Clumping).Range(0, 1);
    fields.Optional("Square", Square);
}

void Landmark::Describe(Fields& fields) {
    fields.Required("Model", Model);
    fields.Required("At", At);
    fields.Optional("Yaw", Yaw);
    fields.Optional("Size", Size).Positive();
}

void LandStyle::Describe(Fields& fields) {
    fields.Required("Palette", Colors);
    fields.Optional("Hills", Hills).NotNegative();
    fields.Optional("Mountains", Mountains).NotNegative();
    fields.Optional("PeakLine", PeakLine);
    // The weight between the thresholds 0.85 and 0.25 in `LandShape::AddMesas`.
    fields.Optional("MesaCover", MesaCover).Range(0, 1);
    fields.Optional("MesaHeight", MesaHeight).NotNegative();
    fields.Optional("Lamplight", Lamplight).Range(0, 1);
    fields.Required("Bridge", Bridge);
    fields.Required("Cover", Cover);
    fields.Required("Buildings", Buildings).NotEmpty();
    fields.Required("LongBuildings", LongBuildings).NotEmpty();
    fields.Required("Features", Features).NotEmpty();
    fields.Optional("Props", Props);
    fields.Optional("Landmarks", Landmarks);
}

// Resolves the choices against the shared palette on each call, so a caller with many lookups
// should keep the result.
Palette LandStyle::Paints() const {
    return Colors.Resolve(SharedPalette());
}

}  // namespace Quorvil
