// The About window as the user meets it through "О программе": modal over
// the main window, at its stored place the first time and where it was left
// after, its button and keys doing nothing, the cancel result when closed.

#include "calculator_behaviour.h"

namespace behaviour {
namespace {

void showAbout(const std::function<void()> &whileUp)
{
    EXPECT_TRUE(whileShown(*Form2, [] { chooseMenuItem(*Form1->N5); }, whileUp));
}

TEST_F(CalculatorBehaviour, AboutIsShownModallyWhereItWasLeftAndClosesWithTheCancelResult)
{
    const struct {
        const char *name;
        Bounds shownAt;
        std::optional<Bounds> leftAt;
    } showings[] = {
        {"first", {456, 325, 280, 320}, Bounds{300, 200, 330, 340}},
        {"again", {300, 200, 330, 340}, std::nullopt},
    };
    const forms::TForm *const about = Form2;
    for (const auto &[name, shownAt, leftAt] : showings) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Form2, about);  // the same window, never made anew
        showAbout([&shownAt, &leftAt] {
            EXPECT_EQ(textOf(*Form2), "О программе");
            EXPECT_EQ(frameOf(*Form2), shownAt);
            EXPECT_FALSE(takesInput(*Form1));
            EXPECT_TRUE(hasFocus(*Form2->BitBtn1));
            if (leftAt)
                placeWindow(*Form2, *leftAt);
        });
        EXPECT_FALSE(isShown(*Form2));
        EXPECT_EQ(Form2->ModalResult(), forms::TForm::kCancelResult);
        EXPECT_TRUE(takesInput(*Form1));
        EXPECT_TRUE(becomesActive(*Form1));
    }
}

TEST_F(CalculatorBehaviour, InTheAboutWindowTheButtonEnterSpaceAndEscapeDoNothing)
{
    showAbout([] {
        click(*Form2->BitBtn1);
        for (const Key key : {Key::Return, Key::Enter, Key::Space, Key::Escape})
            pressKey(key);
        EXPECT_TRUE(isShown(*Form2));
        EXPECT_EQ(Form2->ModalResult(), 0);
    });
    EXPECT_TRUE(becomesActive(*Form1));
}

}  // namespace
}  // namespace behaviour
