// What every control shares: the values it takes from its parent, and the mouse, key and drag
// events that scripted input raises on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vcl/ExtCtrls.h>
#include <vcl/StdCtrls.h>
#include <win/WinGdi.h>

#include "ControlsFixture.h"

using namespace vcl;

namespace {

class Controls : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(10, 10, 120, 80);
    label = new TLabel(form.get());
    label->SetParent(panel);
    label->SetBounds(5, 5, 60, 20);
  }
  TPanel* panel = nullptr;
  TLabel* label = nullptr;
};

// A change of the form's font or colour reaches every control below it that still follows its
// parent, however deep; a control with a value of its own keeps it and its children follow it.
TEST_F(Controls, FontAndColourFollowTheParentUntilTheControlHasItsOwn) {
  panel->SetParentColor(true);
  auto* own = new TPanel(form.get());
  own->SetParent(form.get());
  auto* below = new TLabel(form.get());
  below->SetParent(own);
  own->Font()->SetName("Courier New");
  own->SetColor(clYellow);

  form->Font()->SetSize(14);
  form->Font()->SetStyle({fsBold});
  form->SetColor(clTeal);

  for (TControl* c : std::vector<TControl*>{panel, label}) {
    SCOPED_TRACE(c->ClassName());
    EXPECT_EQ(c->Font()->Size(), 14);
    EXPECT_TRUE(c->Font()->Style().Contains(fsBold));
    EXPECT_TRUE(c->ParentFont());
    EXPECT_EQ(c->Color(), clTeal);
    EXPECT_TRUE(c->ParentColor());
  }
  EXPECT_FALSE(own->ParentFont());
  EXPECT_EQ(own->Font()->Name(), "Courier New");
  EXPECT_NE(own->Font()->Size(), 14);
  EXPECT_EQ(own->Color(), clYellow);
  EXPECT_EQ(below->Font()->Name(), "Courier New");
  EXPECT_EQ(below->Color(), clYellow);

  // Following again takes the parent's values at once.
  own->SetParentFont(true);
  own->SetParentColor(true);
  EXPECT_EQ(below->Font()->Size(), 14);
  EXPECT_EQ(below->Color(), clTeal);
}

TEST_F(Controls, ShowHintComesFromTheParentUntilSetOnTheControl) {
  form->SetShowHint(true);
  EXPECT_TRUE(label->ShowHint());
  panel->SetShowHint(false);
  EXPECT_FALSE(panel->ParentShowHint());
  EXPECT_FALSE(label->ShowHint());
  EXPECT_TRUE(form->ShowHint());
}

TEST_F(Controls, MouseAndKeyEventsReachTheControlUnderTheMouseOrWithTheFocus) {
  ShowForm();
  std::vector<std::string> seen;
  auto mouse = [&](const char* who) {
    return [&seen, who](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
      seen.push_back(std::string(who) + " down " + (button == mbRight ? "right" : "left") +
                     (shift.Contains(ssDouble) ? " double" : "") + " at " + std::to_string(x) + "," +
                     std::to_string(y));
    };
  };
  panel->OnMouseDown = mouse("panel");
  label->OnMouseDown = mouse("label");
  panel->OnDblClick = [&](TObject*) { seen.push_back("panel dblclick"); };
  panel->OnKeyDown = [&](TObject*, Word& key, TShiftState shift) {
    seen.push_back("key " + std::to_string(key) + (shift.Contains(ssCtrl) ? " ctrl" : ""));
    if (key == 'Q') key = 0;  // taken: the window's own handling never sees it
  };

  Run(MoveTo(panel->ClientToScreen(TPoint(100, 60))) + "dblclick\n" + MoveTo(label->ClientToScreen(TPoint(3, 4))) +
      "rclick\n");
  panel->SetFocus();
  Run("key Ctrl+A\nkey Q\n");

  EXPECT_EQ(seen,
            (std::vector<std::string>{"panel down left at 100,60", "panel down left double at 100,60", "panel dblclick",
                                      "label down right at 3,4", "key 17 ctrl", "key 65 ctrl", "key 81"}));
}

// The label is dragged from its panel over a second panel, which accepts it only in its right
// half, and dropped there.
TEST_F(Controls, ADraggedControlIsOfferedToTheControlsItPassesAndDroppedOnOneThatAccepts) {
  auto* target = new TPanel(form.get());
  target->SetParent(form.get());
  target->SetBounds(10, 100, 200, 80);
  ShowForm();
  label->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { label->BeginDrag(false); };
  std::vector<std::string> seen;
  target->OnDragOver = [&](TObject*, TObject* source, int x, int, TDragState state, bool& accept) {
    accept = source == label && x > 100;
    seen.push_back(std::string(state == dsDragEnter  ? "enter"
                               : state == dsDragMove ? "move"
                                                     : "leave") +
                   (accept ? " yes" : " no"));
  };
  TObject* dropped = nullptr;
  TPoint at;
  target->OnDragDrop = [&](TObject*, TObject* source, int x, int y) {
    dropped = source;
    at = TPoint(x, y);
  };

  // A short move is still a click, not a drag.
  Run(MoveTo(label->ClientToScreen(TPoint(5, 5))) + "down left\n" + MoveTo(label->ClientToScreen(TPoint(7, 6))) +
      "up left\n");
  EXPECT_FALSE(label->Dragging());
  EXPECT_TRUE(seen.empty());

  Run(MoveTo(label->ClientToScreen(TPoint(5, 5))) + "down left\n" + MoveTo(target->ClientToScreen(TPoint(50, 40))) +
      MoveTo(target->ClientToScreen(TPoint(150, 40))));
  EXPECT_TRUE(label->Dragging());
  Run("up left\n");
  EXPECT_FALSE(label->Dragging());
  EXPECT_EQ(seen, (std::vector<std::string>{"enter no", "move yes"}));
  EXPECT_EQ(dropped, label);
  EXPECT_EQ(at.x, 150);
  EXPECT_EQ(at.y, 40);
}

// Overlapping windowed controls: a later control lies above an earlier one however their
// windows were made (with the form's, one by one, made anew), and BringToFront and a new child
// order take the window along. The window under the point, the control the form finds there and
// the colour on the screen agree.
TEST_F(Controls, ALaterControlLiesAboveAnEarlierOneAndItsWindowFollows) {
  const auto newPanel = [this](int x, int y, TColor color) {
    auto* p = new TPanel(form.get());
    p->SetParent(form.get());
    p->SetBounds(x, y, 120, 80);
    p->SetColor(color);
    return p;
  };
  panel->SetColor(clRed);
  TPanel* middle = newPanel(40, 30, clLime);
  TPanel* last = newPanel(70, 50, clBlue);
  const TPoint at(80, 60);  // inside all three
  const auto onTop = [&]() -> TControl* {
    win::xev::PumpUntilIdle();
    const TPoint screen = form->ClientToScreen(at);
    TWinControl* hit = TWinControl::FindControl(win::WindowFromPoint(win::POINT{screen.x, screen.y}));
    EXPECT_EQ(form->ControlAtPos(at), hit);
    win::HBITMAP capture = win::xev::CaptureScreen();
    win::HDC dc = win::CreateCompatibleDC(nullptr);
    win::HGDIOBJ old = win::SelectObject(dc, capture);
    if (hit) {
      EXPECT_EQ(static_cast<TColor>(win::GetPixel(dc, screen.x, screen.y)), ColorToRGB(hit->Color()));
    }
    win::SelectObject(dc, old);
    win::DeleteDC(dc);
    win::DeleteObject(capture);
    return hit;
  };
  const auto windows = [&] {
    std::vector<TWinControl*> order;
    for (win::HWND h = win::GetWindow(form->Handle(), win::GW_CHILD); h; h = win::GetWindow(h, win::GW_HWNDNEXT))
      order.push_back(TWinControl::FindControl(h));
    return order;
  };

  ShowForm();
  EXPECT_EQ(onTop(), last);
  EXPECT_EQ(windows(), (std::vector<TWinControl*>{last, middle, panel}));
  middle->RecreateWnd();
  EXPECT_EQ(windows(), (std::vector<TWinControl*>{last, middle, panel})) << "a window made anew keeps its place";
  panel->BringToFront();
  EXPECT_EQ(onTop(), panel);
  form->SetChildOrder(panel, 0);
  EXPECT_EQ(onTop(), last);
  EXPECT_EQ(windows(), (std::vector<TWinControl*>{last, middle, panel}));
  TPanel* added = newPanel(60, 40, clYellow);
  EXPECT_EQ(onTop(), added) << "a control added to a shown form";
}

}  // namespace
