// A small dialog built as the system's windows are: it must run and look tidy.
#include "tests/support/UiTestSupport.h"

#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <QImage>

#include <cstdlib>
#include <filesystem>

using namespace trvtest;

namespace {

// The form owns every control made here and frees it, so the members are plain pointers that
// nobody deletes.
class TFmDemo : public TForm {
public:
  explicit TFmDemo(TComponent* owner) : TForm(owner) {
    SetCaption("Dane kontrahenta");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    GetFont()->SetName("DejaVu Sans");
    // A negative height is the height of the characters in pixels, without the leading.
    GetFont()->SetHeight(-12);
    SetClientWidth(440);
    SetClientHeight(300);
    // Aligned children keep inside this border: 440 by 300 leaves them 424 by 284.
    SetBorderWidth(8);

    PageControl = new TPageControl(this);
    PageControl->SetParent(this);
    // alClient takes what the other alignments leave, so the page control shrinks when the button
    // panel, made later, takes its 37 pixels at the bottom.
    PageControl->SetAlign(alClient);
    TsOgolne = new TTabSheet(this);
    TsOgolne->SetPageControl(PageControl);
    TsOgolne->SetCaption("Ogólne");
    TsRachunek = new TTabSheet(this);
    TsRachunek->SetPageControl(PageControl);
    TsRachunek->SetCaption("Rachunek bankowy");

    PanButtons = new TPanel(this);
    PanButtons->SetParent(this);
    PanButtons->SetBevelOuter(bvNone);
    PanButtons->SetHeight(37);
    PanButtons->SetAlign(alBottom);
    BtnOK = Button("OK", mrOk, 170);
    // Lets Enter close the dialog with mrOk while an edit has the focus; the test ends the dialog
    // this way.
    BtnOK->SetDefault(true);
    BtnAnuluj = Button("Anuluj", mrCancel, 80);
    BtnAnuluj->SetCancel(true);

    // Rows are 30 pixels apart and y moves on inside the calls: 12, 42, 72, 102, then 132 for the
    // combo box. The check box follows at 164.
    int y = 12;
    EdSkrot = Field(TsOgolne, "&Skrót:", y, 140);
    EdNazwa = Field(TsOgolne, "&Nazwa:", y += 30, 270);
    EdNip = Field(TsOgolne, "N&IP:", y += 30, 140);
    EdMiasto = Field(TsOgolne, "&Miasto:", y += 30, 200);
    auto* lbl = Label(TsOgolne, "&Forma płatności:", y += 30);
    CbForma = new TComboBox(this);
    CbForma->SetParent(TsOgolne);
    CbForma->SetStyle(csDropDownList);
    CbForma->SetBounds(130, y, 200, 23);
    for (const char* s : {"Przelew", "Gotówka", "Karta płatnicza"}) CbForma->GetItems()->Add(s);
    // An item can be selected only once the list is filled.
    CbForma->SetItemIndex(0);
    lbl->SetFocusControl(CbForma);
    ChAktywny = new TCheckBox(this);
    ChAktywny->SetParent(TsOgolne);
    ChAktywny->SetCaption("&Aktywny");
    ChAktywny->SetBounds(130, y += 32, 150, 19);
    ChAktywny->SetChecked(true);

    y = 12;
    EdBank = Field(TsRachunek, "&Bank:", y, 270);
    EdRachunek = Field(TsRachunek, "Nr &rachunku:", y += 30, 270);

    EdSkrot->SetText("ALFA");
    EdNazwa->SetText("Hurtownia Alfa Sp. z o.o.");
    EdNip->SetText("525-000-00-00");
    EdMiasto->SetText("Łódź");
    SetActiveControl(EdSkrot);
  }

  // A button of the bottom panel, kept at fromRight pixels from its right edge.
  TButton* Button(const char* caption, int result, int fromRight) {
    auto* b = new TButton(this);
    b->SetParent(PanButtons);
    b->SetCaption(caption);
    b->SetModalResult(result);
    // fromRight is measured to the button's left edge. In a panel 424 wide, 80 puts it at 344 and
    // its right edge at 424, flush with the panel; 170 leaves a gap of 10 between the buttons.
    b->SetBounds(PanButtons->GetWidth() - fromRight, 10, 80, 27);
    b->SetAnchors({akRight, akTop});
    return b;
  }
  TLabel* Label(TWinControl* parent, const char* caption, int y) {
    auto* l = new TLabel(this);
    l->SetParent(parent);
    l->SetCaption(caption);
    l->SetLeft(12);
    l->SetTop(y + 4);
    return l;
  }
  // Fields are tabbed through in the order of these calls, which the test relies on. The label's
  // accelerator key moves the focus to the edit.
  TEdit* Field(TWinControl* parent, const char* caption, int y, int width) {
    TLabel* l = Label(parent, caption, y);
    auto* e = new TEdit(this);
    e->SetParent(parent);
    e->SetBounds(130, y, width, 23);
    l->SetFocusControl(e);
    return e;
  }

  TPanel* PanButtons;
  TButton* BtnOK;
  TButton* BtnAnuluj;
  TPageControl* PageControl;
  TTabSheet* TsOgolne;
  TTabSheet* TsRachunek;
  TEdit* EdSkrot;
  TEdit* EdNazwa;
  TEdit* EdNip;
  TEdit* EdMiasto;
  TComboBox* CbForma;
  TCheckBox* ChAktywny;
  TEdit* EdBank;
  TEdit* EdRachunek;
};

class DemoFormTest : public UiTest {};

TEST_F(DemoFormTest, TheDialogRunsModallyAndIsSavedAsAnImage) {
  TFmDemo fm(nullptr);
  std::string shot = tmp.File("demo.png");
  // Set before ShowModal, which does not return until the dialog closes; the step runs while it is
  // open.
  script.OnModal([&](TCustomForm* f) {
    EXPECT_EQ(f->GetActiveControl(), fm.EdSkrot);
    PressKey(f, VK_TAB);
    EXPECT_EQ(f->GetActiveControl(), fm.EdNazwa);
    // The picture has to be taken before Enter closes the dialog.
    SaveControlToPng(f, shot);
    PressKey(f, VK_RETURN);
  });
  EXPECT_EQ(fm.ShowModal(), mrOk);

  // The buttons sit at the bottom right, inside the form's border.
  EXPECT_EQ(fm.BtnAnuluj->ClientToParent(TPoint(fm.BtnAnuluj->GetWidth(), 0), &fm).X, 440 - 8);
  // The bottom edge is 300 less the border and the panel, 255.
  EXPECT_EQ(fm.PageControl->GetBoundsRect(), Rect(8, 8, 432, 300 - 8 - 37));
  QImage img(QString::fromStdString(shot));
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.size(), QSize(440, 300));
  // The folder must exist already, as copy_file creates none and throws on failure.
  if (const char* dir = std::getenv("TRV_SCREENSHOT_DIR"))
    std::filesystem::copy_file(shot, std::filesystem::path(dir) / "demo-form.png",
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
