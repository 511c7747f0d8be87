#pragma once
// The camera components of the level: their registration under their content names, and
// the rules they share about the view they drive.
namespace engine {
class Camera;
class Component;
class ComponentRegistry;
}  // namespace engine

namespace evacgame {

void RegisterCameraComponents(engine::ComponentRegistry& registry);

/// The camera whose view a camera component sizes its bounds by: the one on its own object,
/// else the main camera; nullptr when there is neither.
engine::Camera* ViewCamera(const engine::Component& owner);

/// Half the visible width of owner's ViewCamera, world units; 0 without a camera.
float ViewHalfWidth(const engine::Component& owner);

/// centre kept inside [low, high]. When the view is wider than the stretch it must stay in
/// (low > high), it is centred on that stretch rather than pinned to one of its ends.
float ClampViewCentre(float centre, float low, float high);

}  // namespace evacgame
