// Buttons clicked by scripted input, and the modal result they hand their form.
#include <gtest/gtest.h>

#include <vcl/Buttons.h>

#include "ControlsFixture.h"

using namespace vcl;

namespace {

class Buttons : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    button = new TBitBtn(form.get());
    button->SetParent(form.get());
    button->SetBounds(20, 20, 75, 25);
    button->SetCaption("&Add");
    // Adds one only if the sender is this button, so a click reported for another object wouldn't
    // count.
    button->OnClick = [this](TObject* Sender) { clicks += Sender == button; };
    ShowForm();
  }
  // The button is 75 by 25, so (37, 12) is about its middle. Scripts need screen coordinates,
  // hence the conversion.
  TPoint Centre() { return button->ClientToScreen(TPoint(37, 12)); }

  TBitBtn* button = nullptr;
  int clicks = 0;
};

TEST_F(Buttons, APressAndReleaseOnTheButtonClicksIt) {
  Run(MoveTo(Centre()) + "down left\n");
  EXPECT_TRUE(button->Pressed());
  // The press alone doesn't click; OnClick waits for the release.
  EXPECT_EQ(clicks, 0);
  Run("up left\n");
  EXPECT_FALSE(button->Pressed());
  EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, ReleasedAwayFromTheButtonItDoesNotClick) {
  // The point (120, 60) lies outside the 75 by 25 button, so the release comes elsewhere and must
  // still end the mouse capture.
  TPoint away = button->ClientToScreen(TPoint(120, 60));
  Run(MoveTo(Centre()) + "down left\n" + MoveTo(away) + "up left\n");
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->Pressed());
  EXPECT_EQ(win::GetCapture(), nullptr);
}

TEST_F(Buttons, SpaceAndEnterClickTheFocusedButton) {
  button->SetFocus();
  Run("key Space\nkey Enter\n");
  EXPECT_EQ(clicks, 2);
  button->SetEnabled(false);
  button->SetFocus();
  Run("key Space\n");
  EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, AModalResultEndsTheModalForm) {
  button->SetModalResult(mrCancel);
  // The fixture has already shown the form, so it is hidden before being shown again as modal.
  // ShowModal returns only when the form ends, so the click is queued from OnShow.
  form->Hide();
  // The click comes once the modal form is up.
  form->OnShow = [&](TObject*) { win::xev::QueueInputScript(MoveTo(Centre()) + "click\n"); };
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
