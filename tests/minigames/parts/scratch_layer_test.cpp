#include "minigames/parts/scratch_layer.h"
#include "support/fingers.h"

namespace dawdle::test {
namespace {

/// A layer that only counts how often it is finished.
class CountingLayer : public ScratchLayer {
public:
    int cleared = 0;
    float AlphaAt(int x, int y) const { return m_MyTex->GetPixel(x, y).a; }

private:
    void OnCleared() override { ++cleared; }
};

TEST(ScratchLayer, CountsEachPixelOnceAndFinishesAtItsShare) {
    const auto original = std::make_shared<Texture>(10, 10, kWhite);
    const auto sheet = Object::Create("sheet");
    sheet->Add<RawImage>()->SetTexture(original);
    const auto layer = sheet->Add<CountingLayer>();
    layer->Radius = 2;
    layer->m_Complete = 0.25f;
    Step();

    struct Rub {
        int x, y, count;
    };
    // A whole disc, the same again, one cut by the left edge, one off the sheet, and one cut by the lower edge.
    for (const Rub rub : {Rub{5, 5, 11}, Rub{5, 5, 11}, Rub{0, 5, 18}, Rub{-9, 40, 18}, Rub{5, -1, 21}}) {
        layer->ChangePixelColorByCircle(rub.x, rub.y);
        EXPECT_EQ(layer->m_PixelAcount, rub.count) << rub.x << "," << rub.y;
    }
    EXPECT_EQ(layer->AlphaAt(3, 5), 0);
    EXPECT_EQ(layer->AlphaAt(7, 5), 1);
    EXPECT_EQ(layer->AlphaAt(9, 5), 0);
    EXPECT_EQ(original->GetPixel(5, 5).a, 1);

    for (int check = 0; check < 3; ++check) layer->SetAllPixelFadeAlpha();
    EXPECT_EQ(layer->cleared, 0);
    layer->SetAllPixelFadeAlpha();
    EXPECT_EQ(layer->cleared, 1);
    EXPECT_TRUE(layer->m_IsDrag);
}

} // namespace
} // namespace dawdle::test
