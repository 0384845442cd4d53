/*
 * Keeps shader values in an unsorted list with one entry for each id, searched from the front. The
 * setters reach an entry through `FindOrAdd` and the getters through `Find`, which adds nothing.
 * Floats, vectors and colours share one field, so the last one set under an id wins, while a
 * texture and an array are kept beside it.
 */
#include "engine/render/property_block.h"

#include "engine/render/texture.h"

namespace Engine {

void PropertyBlock::SetFloat(PropertyId id, float value) {
    SetVector(id, {value, 0, 0, 0});
}

void PropertyBlock::SetVector(PropertyId id, const Vec4& value) {
    FindOrAdd(id).Numbers = value;
}

void PropertyBlock::SetColor(PropertyId id, const Color& value) {
    SetVector(id, value.ToVec4());
}

void PropertyBlock::SetTexture(PropertyId id, Texture* texture) {
    FindOrAdd(id).Image = texture;
}

void PropertyBlock::SetFloatArray(PropertyId id, std::span<const float> values) {
    // `assign` reuses the array's memory unless the new values outgrow it.
    FindOrAdd(id).Array.assign(values.begin(), values.end());
}

float PropertyBlock::GetFloat(PropertyId id) const {
    return GetVector(id).x;
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    const Value* value = Find(id);
    return value ? value->Numbers : Vec4(0);
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4 numbers = GetVector(id);
    return {numbers.r, numbers.g, numbers.b, numbers.a};
}

Texture* PropertyBlock::GetTexture(PropertyId id) const {
    const Value* value = Find(id);
    return value ? value->Image.Get() : nullptr;
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(_values, id, &Value::Id);
    return found == _values.end() ? nullptr : &*found;
}

// The reference holds only until the next entry is added, since the list may move as it grows.
PropertyBlock::Value& PropertyBlock::FindOrAdd(PropertyId id) {
    const auto found = std::ranges::find(_values, id, &Value::Id);
    return found == _values.end() ? _values.emplace_back(Value{.Id = id}) : *found;
}

}  // namespace Engine
