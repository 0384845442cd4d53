#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Gives its object the local pose of the head or a hand, before any component steps. The object's parent is thus the
/// middle of the play area's floor. Without a headset, or without tracking, the object stays where it is.
class PoseTracker : public Component {
public:
    /// A hand's plain pose is at the controller's tip and points where it aims; its grip pose is in the palm.
    enum class Pose { Head, LeftHand, RightHand, LeftGrip, RightGrip };

    explicit PoseTracker(Pose source = Pose::Head) : Source(source) {}

    void Describe(Fields& fields) override;
    bool IsLeftHand() const { return Source == Pose::LeftHand || Source == Pose::LeftGrip; }

    Pose Source;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Follow();
};

}  // namespace Engine
