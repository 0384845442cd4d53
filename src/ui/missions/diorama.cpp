#include "ui/missions/diorama.h"

#include <chrono>
#include <utility>

#include "engine/assets/descriptions.h"
#include "engine/assets/fields.h"
#include "engine/assets/object_builder.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/mesh_builder.h"
#include "engine/render/stills/still_life.h"
#include "match/maps/land_builder.h"
#include "match/maps/mission.h"
#include "ui/missions/route_arrows.h"

namespace Quorvil {
namespace {

constexpr float Pitch = 46;
constexpr float Yaw = -9;
constexpr float HalfHeight = 0.27f;  ///< The tangent of half the field of view.
constexpr float Margin = 0.85f;      ///< Metres of land round the outermost lanes and pads.
constexpr float SubjectHeight = 0.3f;
constexpr float Vignette = 0.24f;
constexpr std::string_view Subjects = "#GoM123456FABCX";

/// Tells work that is spread over frames when to let one pass.
class FrameShare {
public:
    /// No wait at all while the share lasts.
    Wait Pause() {
        return Until([this] {
            if (std::exchange(_frame, Time::Frame()) != Time::Frame()) _start = Clock::now();
            return Clock::now() - _start < Share;
        });
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds Share{3};

    Clock::time_point _start = Clock::now();
    std::int64_t _frame = Time::Frame();
};

/// Strips an object of all that plays.
void KeepLooks(DataNode& object) {
    constexpr std::array<std::string_view, 9> Looks{"Position", "Rotation", "Scale",        "Active",     "Children",
                                                    "Light",    "Terrain",  "MeshRenderer", "Environment"};
    std::erase_if(object.Items(), [&](const DataNode& entry) { return std::ranges::count(Looks, entry.Key()) == 0; });
    if (DataNode* children = object.Find("Children")) std::ranges::for_each(children->Items(), KeepLooks);
}

void ListModels(DataNode& node, std::vector<std::string>& models) {
    if (node.IsScalar() && node.AsString().starts_with("Models/")) models.push_back(node.AsString());
    for (DataNode& item : node.Items()) ListModels(item, models);
}

/// The land of the scene, which takes too long to build in one frame. The builder refers to itself, so it keeps its
/// place.
struct PendingLand {
    std::unique_ptr<LandBuilder> Builder;
    float PoolGlow = 0;
};

void AddObject(const DataNode& description, StillLife& still, PendingLand& land) {
    std::vector<std::unique_ptr<Asset>> inlineAssets;
    ObjectBuilder builder(description, description.Key(), inlineAssets);
    builder.ReadFields();
    const SceneObject& object = builder.Root();

    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        const Material* material = renderer->SharedMaterial();
        const bool solid = !material || material->Blend == BlendMode::Opaque;
        if (!solid || !renderer->IsEnabled() || !renderer->GetMesh()) continue;
        MeshBuilder(still.Geometry).Add(renderer->GetMesh()->Data(), renderer->Object().LocalToWorld());
    }
    if (const auto* terrain = object.Get<Terrain>()) {
        land.Builder = std::make_unique<LandBuilder>(*terrain);
        land.PoolGlow = Ref(object.Find("Pools"))->Require<MeshRenderer>().SharedMaterial()->GetFloat("_Glow");
        still.Air = object.Require<Environment>();
        const Light& sun = Ref(object.Find("Sun"))->Require<Light>();
        still.SunRotation = sun.Object().Rotation();
        still.SunColor = sun.Tint;
        still.SunIntensity = sun.Intensity;
    }
}

void AddLand(PendingLand& land, StillLife& still) {
    Terrain::Geometry built = land.Builder->TakeResult();
    for (Vertex& vertex : built.Pools.Vertices) vertex.Glow = land.PoolGlow;
    // The land is by far the largest, so the rest is added to it.
    for (const MeshData* rest : {&still.Geometry, &built.Pools}) MeshBuilder(built.Land).Add(*rest, Mat4(1));
    still.Geometry = std::move(built.Land);
}

/// The land, the pieces and whatever else the mission puts on show, without the parts that all missions share.
std::vector<DataNode> ObjectsOnShow(const DataNode& level) {
    std::vector<DataNode> objects = TypeRegistry::FindFormat("Level")(level)["Children"].AsMap();
    std::erase_if(objects, [](const DataNode& object) {
        return object.Key() == "Player" || object.Key() == "Secret" ||
               !(object.Find("Extends") || object.Find("Position"));
    });
    return objects;
}

/// The nearest view that holds all the lanes and sites.
View Frame(const LevelMap& map) {
    const Vec2 tangents = Vec2(Diorama::PictureSize) * (HalfHeight / Diorama::PictureSize.y);
    const Quat rotation = Euler(Pitch, YawAlong(-map.Viewpoint()) + Yaw, 0);

    // Each of the view's four sides is pushed outwards until it clears every subject.
    Vec2 low(Infinity);
    Vec2 high(-Infinity);
    for (const Cell cell : map.Find(Subjects)) {
        const Vec3 seen = glm::conjugate(rotation) * Raised(map.Center(cell), SubjectHeight);
        low = glm::min(low, Vec2(seen) - Margin + tangents * seen.z);
        high = glm::max(high, Vec2(seen) + Margin - tangents * seen.z);
    }
    const Vec2 depths = (low - high) / (2.0f * tangents);
    return {.Position = rotation * Vec3((low + high) / 2.0f, std::min(depths.x, depths.y)),
            .Rotation = rotation,
            .Tangents = {-tangents.x, tangents.x, -tangents.y, tangents.y},
            .Near = 1};
}

}  // namespace

/// Plain data once gathered.
struct Diorama::Parts {
    StillLife Still;
    PendingLand Land;
    std::optional<Quorvil::Mission> Mission;
};

Diorama::Diorama() : _parts(std::make_unique<Parts>()) {}

Diorama::Diorama(Diorama&&) noexcept = default;

Diorama& Diorama::operator=(Diorama&&) noexcept = default;

Diorama::~Diorama() = default;

Routine Diorama::Gather(std::string scene) {
    FrameShare share;
    Parts& parts = *_parts;
    DataNode level = Assets::ReadData("Scenes/" + scene);
    level.Remove("Format");

    for (DataNode& object : ObjectsOnShow(level)) {
        co_await share.Pause();
        DataNode looks = Descriptions::Expand(object);
        KeepLooks(looks);
        std::vector<std::string> models;
        ListModels(looks, models);
        for (const std::string& model : models) {
            Assets::Load<Mesh>(model);
            co_await share.Pause();
        }
        AddObject(looks, parts.Still, parts.Land);
    }
    if (!parts.Land.Builder) throw std::runtime_error("the scene " + scene + " has no terrain");
    while (parts.Land.Builder->NeedsGameThread()) {
        parts.Land.Builder->Step();
        co_await share.Pause();
    }

    parts.Mission.emplace(Mission::FromData(level));
    parts.Still.Eye = Frame(parts.Mission->Map);
    parts.Still.Vignette = Vignette;
}

StillLife Diorama::Arrange() && {
    // Freed here, on the thread that did the work.
    const std::unique_ptr<Parts> parts = std::move(_parts);
    while (parts->Land.Builder->Step()) continue;
    AddLand(parts->Land, parts->Still);
    AddRouteArrows(*parts->Mission, parts->Still.Geometry);
    return std::move(parts->Still);
}

}  // namespace Quorvil
