#pragma once

#include <array>
#include <string>

#include "engine/ui/slider.h"

namespace dawdle {

/// A colouring book: pick a shade and tap a region, with undo, dragging and zoom.
class enterGame_tuAn : public Component {
public:
    Ref<Object> paintsPar;                ///< its children are the paintings, and theirs the regions
    Ref<Object> paintPar;                 ///< holds the painting in play; zooming scales it
    std::vector<Ref<Object>> sonColors;   ///< a panel of shades for each main colour
    std::vector<Ref<Object>> firstColors; ///< the button of each main colour itself
    Ref<Slider> slider;
    Ref<Object> testPoint; ///< beside the painting, to turn a drag into its parent's space
    int curPaintIndex = 0; ///< of the next painting
    Color curColor;
    float slideVal = 0; ///< the zoom, 0 to 1

    /// Opens a main colour, counted from 1.
    void Btn_Select_ParColor(int colorIndex);
    /// Picks a shade by its key, "red_green_blue_alpha_panel_button".
    void Btn_Select_Color(const std::string& str);
    /// Puts a shade button's marker on its raised look.
    void Btn_SelectColor2(Ref<Object> btnObj);
    void ClickPartOfPaint(Ref<Object> obj);
    void OnSlide(float val);
    /// Undoes the last fill.
    void BtnCanel();
    void Btn_NextPaint();

    void OnStart() override;
    void OnFrame() override;

private:
    void StartGame();
    void ClearPaint();
    void initPaintImg();
    void ShowPaint(Ref<Object> painting, Vec3 position);
    void Click() const;
    void Zoom(float value);
    void DragPaint();
    void Pinch();

    Ref<Object> paint;
    Ref<Object> originPaint;        ///< the painting before any fill
    std::vector<Ref<Object>> stack; ///< the painting before each fill, the newest last
    Ref<Object> lastButton;         ///< the selected shade
    bool isFirst = true;            ///< starting up, in silence
    bool canDragPaint = false;
    float checkDragTime = 0;
    Vec2 lastDragPaintMousePos{0};
    std::array<bool, 2> fingerInPinchArea{};
    bool isDoubleHandSliding = false;
};

} // namespace dawdle
