#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "shell/box.h"

namespace dawdle {

class enterGame_chanYuan;

/// A bean on the table, which the finger carries by its larger drag collider.
class jianDouZi_douZi : public Component, public PressHandler, public DragHandler {
public:
    bool isInPen = false;
    bool isInHand = false;
    Ref<Object> dragColliderObj; ///< takes the finger; hidden while the bean lies in the basin
    Ref<Camera> camera;
    Ref<Body2D> rb;
    Ref<enterGame_chanYuan> enterGame_chanYuan_1;

    void OnPointerDown(const PointerEvent&) override {
        // Only through its drag collider: the bean's own body answers the finger too.
        isInHand = dragColliderObj->ActiveSelf();
    }
    void OnPointerUp(const PointerEvent&) override { isInHand = false; }
    void OnDrag(const PointerEvent& event) override;
};

/// Forty beans to carry into the basin, one by one. A bean that the others push out of it fails the game, and two
/// seconds later the beans lie scattered anew.
class enterGame_chanYuan : public Component {
public:
    std::vector<Ref<jianDouZi_douZi>> douZis;
    Ref<Object> douZisPar;
    std::vector<Ref<Object>> douZiSuiJiPoints; ///< where beans may start
    int penZiDouZiCount = 0;
    Ref<Text> textMesh;
    bool isDieing = false;

    void OnStart() override { StartGame(); }

    void StartGame() {
        penZiDouZiCount = 0;
        isDieing = false;
        ShowCount();
        const auto spots = SelectRandomElements(douZiSuiJiPoints, kBeans);
        for (std::size_t i = 0; i < spots.size() && i < douZis.size(); ++i) {
            const auto& bean = douZis[i];
            bean->object->SetParent(douZisPar);
            bean->object->SetPosition(spots[i]->Position());
            bean->rb->Sleep();
            bean->rb->Wake();
            bean->isInPen = bean->isInHand = false;
            bean->dragColliderObj->SetActive(true);
        }
    }

    /// `count` distinct entries drawn at random; all of them, in their order, when there are no more than that.
    template <class T>
    static std::vector<T> SelectRandomElements(const std::vector<T>& array, int count) {
        if (count >= static_cast<int>(array.size())) return array;
        std::vector<T> left = array, picked;
        for (int n = 0; n < count; ++n) {
            const int k = RandomInt(0, static_cast<int>(left.size()));
            picked.push_back(left[k]);
            left[k] = left.back();
            left.pop_back();
        }
        return picked;
    }

    void BeanIn() {
        ++penZiDouZiCount;
        ShowCount();
    }

    void BeanOut(const jianDouZi_douZi& bean) {
        penZiDouZiCount = std::max(0, penZiDouZiCount - 1);
        ShowCount();
        if (bean.isInHand || isDieing) return;
        isDieing = true;
        MyTool::DelayToDo([this] { StartGame(); }, kResetDelay, allTweens);
    }

private:
    static constexpr int kBeans = 40;
    static constexpr float kResetDelay = 2;

    void ShowCount() { textMesh->SetText(std::to_string(penZiDouZiCount)); }

    TweenList allTweens;
};

void jianDouZi_douZi::OnDrag(const PointerEvent& event) {
    if (!isInHand || enterGame_chanYuan_1->isDieing) return;
    const float depth = object->Position().z - camera->object->Position().z;
    const Vec3 at = camera->ScreenToWorld(Vec3(event.position, depth));
    object->SetPosition({at.x, at.y, object->Position().z});
}

/// The basin's inside: it counts the beans that come in and go out.
class jianDouZi_pen : public Component, public ContactListener2D {
public:
    SoundTakes douZiPutClip;
    Ref<enterGame_chanYuan> enterGame_ChanYuan_1;
    float nearBean = 0.7f; ///< how close another bean makes one too crowded to pick up

    void OnTriggerEnter(const Contact2D& contact) override {
        const auto bean = BeanOf(contact);
        if (!bean) return;
        bean->isInPen = true;
        bean->dragColliderObj->SetActive(false);
        MyAudios::Instance()->PlaySound(douZiPutClip.Next());
        enterGame_ChanYuan_1->BeanIn();
    }

    void OnTriggerExit(const Contact2D& contact) override {
        const auto bean = BeanOf(contact);
        // A bean already taken out by a fresh scatter is not leaving on its own.
        if (!bean || !bean->isInPen) return;
        bean->isInPen = false;
        bean->dragColliderObj->SetActive(true);
        enterGame_ChanYuan_1->BeanOut(*bean);
    }

    /// Hides a bean's drag collider while another bean lies close to it.
    void CheckCanCloseDragCollider(Ref<jianDouZi_douZi> bean) {
        const Vec3 at = bean->object->Position();
        const bool crowded = std::ranges::any_of(enterGame_ChanYuan_1->douZis, [&](const auto& other) {
            return other != bean && Length(other->object->Position() - at) <= nearBean;
        });
        bean->dragColliderObj->SetActive(!crowded);
    }

private:
    static Ref<jianDouZi_douZi> BeanOf(const Contact2D& contact) {
        if (contact.other->name.find("douZi_") == std::string::npos) return {};
        return contact.other->Get<jianDouZi_douZi>();
    }
};

REGISTER_COMPONENT(jianDouZi_douZi, isInPen, isInHand, dragColliderObj, camera, rb, enterGame_chanYuan_1);
REGISTER_COMPONENT(enterGame_chanYuan, douZis, douZisPar, douZiSuiJiPoints, penZiDouZiCount, textMesh, isDieing,
                   StartGame);
REGISTER_COMPONENT(jianDouZi_pen, douZiPutClip, enterGame_ChanYuan_1, nearBean);

} // namespace dawdle
