/*
 * Keeps lists of the living cameras and turns points between screen, viewport and world.
 * Construction, enabling, disabling and destruction maintain the two lists from which Main, All
 * and Showing choose. Conversions build on ScreenRect, HalfView and Eye; the projection matrix
 * takes its size from the same HalfView, so what is drawn and what is picked agree.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"

namespace dawdle {
namespace {

/// Oldest first. Never destroyed, as cameras of templates may go after the program's statics.
[[clang::no_destroy]] std::vector<Camera*> enabledCameras;
[[clang::no_destroy]] std::vector<Camera*> unusedCameras; ///< never enabled so far

} // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    // A point is inside when each of its clip coordinates lies between -w and w, so row 3 plus or
    // minus an axis row gives an inward-facing plane. For z this relies on the -1 to 1 depth of
    // the LH_NO projections. The planes are not normalised: only the sign of a distance means
    // anything.
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vec3 extents = glm::abs(bounds.Extents());
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 normal = plane;
        // Tests the box's farthest corner along the normal: with normal (1, 0, 0), w 5, centre x
        // -6 and extent 2, -6 + 2 + 5 = 1, so it touches. A box outside near an edge of the
        // frustum can still pass.
        return Dot(normal, bounds.center) + Dot(glm::abs(normal), extents) + plane.w >= 0;
    });
}

Camera::Camera() {
    unusedCameras.push_back(this);
}

Camera::~Camera() {
    std::erase(unusedCameras, this);
    std::erase(enabledCameras, this);
}

void Camera::OnEnable() {
    std::erase(unusedCameras, this);
    // Enabling again moves a camera to the back, which makes it the newest for Main.
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

Camera* Camera::Main() {
    // A whole template is created before any of it is enabled, and its own camera must count from the start.
    for (Camera* camera : unusedCameras) {
        const Ref<Object> holder = camera->object;
        if (holder && holder->ActiveInHierarchy() && camera->Enabled() && holder->tag == "MainCamera") return camera;
    }
    const auto found = std::find_if(enabledCameras.rbegin(), enabledCameras.rend(),
                                    [](const Camera* camera) { return camera->object->tag == "MainCamera"; });
    return found == enabledCameras.rend() ? nullptr : *found;
}

std::vector<Camera*> Camera::All() {
    auto cameras = enabledCameras;
    // Textures come first, so that the screen shows this frame's.
    std::ranges::sort(cameras, {}, [](const Camera* camera) {
        // False sorts before true, hence the negation. The instance id settles ties, so equal
        // depths keep a steady order.
        return std::tuple(!camera->Target(), camera->overUi, camera->depth, camera->InstanceId());
    });
    return cameras;
}

bool Camera::Shows(const Object& shown) const {
    return Shows(shown.layer) && (!only || shown.IsInside(only));
}

Camera* Camera::Showing(const Object& shown) {
    const std::vector<Camera*> cameras = All();
    // Searched from the back, since the camera drawn last lies on top.
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(),
                                    [&](const Camera* camera) { return !camera->Target() && camera->Shows(shown); });
    return found == cameras.rend() ? nullptr : *found;
}

Rect Camera::ScreenRect() const {
    const Vec2 whole = Target() ? Vec2(target->Width(), target->Height()) : Screen::Size();
    return Rect::FromCorners(viewport.Min() * whole, viewport.Max() * whole);
}

float Camera::Aspect() const {
    const Rect rect = ScreenRect();
    return rect.height > 0 ? rect.width / rect.height : 1;
}

Mat4 Camera::ViewMatrix() const {
    // The translation applies first, bringing the eye to the origin; the conjugate undoes a unit
    // rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(object->Rotation())), -Eye());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec2 Camera::HalfView(float distance) const {
    // If the screen doubles in height at the same width, Aspect halves and this doubles, so the
    // width in view stays.
    const float taller = keepWidth ? Screen::Size().y / Screen::kMinHeight : 1;
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * kDegToRad / 2) * distance;
    return Vec2(Aspect(), 1) * halfHeight * taller;
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Eye() + object->Rotation() * Vec3((Vec2(point) * 2.f - 1.f) * HalfView(point.z), point.z);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 eye = object->DirectionToLocal(point - Eye());
    const Vec2 half = HalfView(eye.z);
    // In perspective a point level with the eye has no size of view to divide by, and gets the
    // middle. Behind the eye the half size is negative and mirrors the point, so check z first.
    if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, eye.z};
    return {Vec2(eye) / half * 0.5f + 0.5f, eye.z};
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    const Rect rect = ScreenRect();
    return {(Vec2(point) - rect.Min()) / glm::max(rect.Size(), 1e-6f), point.z};
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
    const Rect rect = ScreenRect();
    return {rect.Min() + Vec2(point) * rect.Size(), point.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(ScreenToViewport(point));
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return ViewportToScreen(WorldToViewport(point));
}

Ray Camera::ViewportRay(Vec2 point) const {
    // Orthographic rays are parallel; perspective ones fan out through the point at distance 1.
    const Vec3 ahead = orthographic ? kForward : Normalized(Vec3((point * 2.f - 1.f) * HalfView(1), 1));
    return {ViewportToWorld({point, nearClip}), object->DirectionToWorld(ahead)};
}

Ray Camera::ScreenRay(Vec2 point) const {
    return ViewportRay(ScreenToViewport({point, 0}));
}

bool Camera::Sees(const Bounds& worldBounds) const {
    return Frustum(ProjectionMatrix() * ViewMatrix()).Touches(worldBounds);
}

const std::shared_ptr<Texture>& Camera::Target() const {
    // Made on first request, even from a const call such as the sort in All.
    if (!target && targetSize.x >= 1 && targetSize.y >= 1) {
        target = Texture::ForDrawing(RoundToInt(targetSize.x), RoundToInt(targetSize.y));
    }
    return target;
}

void Camera::SetTarget(std::shared_ptr<Texture> texture) {
    target = std::move(texture);
    // Zeroed along with a null texture, or the next Target call would make a new one from the old
    // size.
    targetSize = target ? Vec2(target->Width(), target->Height()) : Vec2(0);
}

Asset<Picture> Camera::Output() const {
    return Picture::Of(Target());
}

REGISTER_COMPONENT(Camera, orthographic, orthographicSize, keepWidth, fieldOfView, nearClip, farClip, depth,
                   cullingMask, only, clear, background, viewport, overUi, targetSize, effect);

} // namespace dawdle
