// TSplitter: dragging the bar with the mouse resizes the panel beyond it,
// within the minimum and what OnCanResize allows.
#include "tests/support/UiTestSupport.h"

#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Splitter.h"

#include <gtest/gtest.h>

using namespace trvtest;

namespace {

class Rozdzielacz : public UiTest {};

TEST_F(Rozdzielacz, DraggingResizesThePanelBelowWithinItsBounds) {
  TForm okno(nullptr);
  okno.SetClientWidth(400);
  okno.SetClientHeight(300);
  auto* dol = new TPanel(&okno);
  dol->SetParent(&okno);
  dol->SetAlign(alBottom);
  dol->SetHeight(100);
  auto* pasek = new TSplitter(&okno);
  pasek->SetParent(&okno);
  pasek->SetAlign(alBottom);
  pasek->SetResizeControl(dol);
  pasek->SetMinSize(40);
  int przesuniec = 0;
  pasek->OnMoved = [&](TObject*) { ++przesuniec; };
  okno.Show();
  Wait(20);
  // Up by 30 pixels: the panel grows.
  MouseAt(pasek, MouseAction::Press, 50, 4);
  MouseAt(pasek, MouseAction::Move, 50, -26, mbLeft, TShiftState{ssLeft});
  MouseAt(pasek, MouseAction::Release, 50, -26);
  EXPECT_EQ(dol->GetHeight(), 130);
  EXPECT_EQ(przesuniec, 1);
  // Far down: not below the minimum.
  EXPECT_TRUE(pasek->MoveSplitter(500));
  EXPECT_EQ(dol->GetHeight(), 40);
  // OnCanResize bounds the size and may refuse it.
  pasek->OnCanResize = [](TObject*, int& n, bool& zgoda) {
    if (n > 150) n = 150;
    zgoda = n != 90;
  };
  EXPECT_TRUE(pasek->MoveSplitter(-300));
  EXPECT_EQ(dol->GetHeight(), 150);
  EXPECT_FALSE(pasek->MoveSplitter(60));
  EXPECT_EQ(dol->GetHeight(), 150);
  okno.Hide();
}

}  // namespace
