/*
 * Decides which value a uniform gets in one drawing. The getters go through `Find`, where the
 * first place that knows the id wins, and turn a missing value into the fallback, null or an empty
 * span. Only pointers to the drawing and the globals are held, so both must outlive this object.
 */
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace Engine {

/// Looks a drawing's values up in its block, then its material, then the globals.
class ShaderValues {
public:
    ShaderValues(const Drawing& how, const PropertyBlock& globals) : _how(&how), _globals(&globals) {}

    const Material& Surface() const { return *_how->Surface; }

    const PropertyBlock::Value* Find(PropertyId id) const {
        const PropertyBlock::Value* value = _how->Block ? _how->Block->Find(id) : nullptr;
        if (!value) value = Surface().Find(id);
        return value ? value : _globals->Find(id);
    }

    Vec4 Numbers(PropertyId id, const Vec4& fallback) const {
        const PropertyBlock::Value* value = Find(id);
        return value ? value->Numbers : fallback;
    }

    const Texture* Image(PropertyId id) const {
        // The drawing's own main texture goes ahead of all three places, even of an image in its
        // block.
        if (_how->MainTexture && id == MainTexProperty) return _how->MainTexture;
        const PropertyBlock::Value* value = Find(id);
        return value ? value->Image.Get() : nullptr;
    }

    std::span<const float> Array(PropertyId id) const {
        const PropertyBlock::Value* value = Find(id);
        return value ? std::span<const float>(value->Array) : std::span<const float>();
    }

private:
    const Drawing* _how;
    const PropertyBlock* _globals;
};

}  // namespace Engine
