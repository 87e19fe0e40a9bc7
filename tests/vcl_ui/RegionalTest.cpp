// What the application sets up for the user at start-up: the regional
// formats of the locale (Polish under C), printf-style numbers in the C
// format, Qt's own dialogs in Polish, and the design fonts mapped to
// installed fonts; and the check that every text of a window fits.
#include "tests/support/FormularzTest.h"
#include "tests/vcl_ui/DialogiQt.h"

#include "vcl/ui/Buttons.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// ---------------------------------------------------------------- start-up under the user's locale

TEST(RegionalStartUp, TheProgramTakesTheFormatsOfItsLocaleAndWritesNumbersInC) {
  // The no-break space U+00A0 groups the thousands in the Polish amount. An ordinary space in its
  // place would look the same here and fail the comparison.
  const std::string nbsp = "\u00A0";
  // Every row formats one amount, date and time, so only the locale differs between rows. The C
  // and POSIX rows repeat the Polish strings, since the program falls back to Polish there.
  const struct {
    const char* lang;
    std::string kwota, data, czas;
  } cases[] = {
      {"pl_PL.UTF-8", "4" + nbsp + "410,00", "15.03.2024", "14:05:09"},
      {"C", "4" + nbsp + "410,00", "15.03.2024", "14:05:09"},
      {"POSIX", "4" + nbsp + "410,00", "15.03.2024", "14:05:09"},
      {"en_US.UTF-8", "4,410.00", "3/15/24", "2:05:09 PM"},
      {"de_DE.UTF-8", "4.410,00", "15.03.24", "14:05:09"},
  };
  for (const auto& c : cases) {
    // The locale is taken at start-up, so each row runs the probe as a process of its own;
    // switching the locale inside this process would not go through that code.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These variables take precedence over LANG. One inherited from the machine running the test
    // would decide the formats in place of the row's value.
    for (const char* v : {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LC_MESSAGES", "LANGUAGE"}) env.remove(v);
    env.insert("LANG", c.lang);
    // The offscreen platform lets the probe start on a machine with no display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(TRV_REGIONAL_PROBE, {});
    // False comes back both when the probe cannot start and when it runs past 30 seconds. The test
    // stops here then, as its output would be missing or partial.
    ASSERT_TRUE(p.waitForFinished(30000)) << c.lang;
    const std::string out = p.readAllStandardOutput().toStdString();
    // The whole output is compared, so an extra line fails too. The last two lines are the same
    // for every locale: printf keeps the decimal point and no grouping, and Qt's Cancel stays
    // Polish even under en_US.
    EXPECT_EQ(out, "kwota=" + c.kwota + "\ndata=" + c.data + "\nczas=" + c.czas +
                       "\nprintf=4410.00\nanuluj=Anuluj\n")
        << c.lang;
  }
}

// ---------------------------------------------------------------- design fonts

TEST(DesignFonts, MapToInstalledFontsOfCloseMetrics) {
  // Qt's fonts need an application object, and this test has no fixture that could have created
  // one.
  EnsureApplication();
  // The lower-case "ms sans serif" shows that the lookup ignores case, and DejaVu Sans that a name
  // may map to itself.
  const struct {
    const char* design;
    const char* installed;
  } cases[] = {
      {"Tahoma", "Liberation Sans"},      {"MS Sans Serif", "Liberation Sans"}, {"ms sans serif", "Liberation Sans"},
      {"Arial", "Liberation Sans"},       {"Courier New", "Liberation Mono"},   {"Times New Roman", "Liberation Serif"},
      {"DejaVu Sans", "DejaVu Sans"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InstalledFontFor(c.design), c.installed) << c.design;
    TFont f;
    f.SetName(c.design);
    // QFontInfo reports the font Qt really resolved, where QFont would only repeat the requested
    // name. This therefore also fails on a machine that lacks the installed font.
    EXPECT_EQ(QFontInfo(f.ToQFont()).family().toStdString(), c.installed) << c.design << " is installed";
  }
  // Arial's widths: the same text is as wide in its stand-in.
  TFont arial, liberation;
  arial.SetName("Arial");
  liberation.SetName("Liberation Sans");
  EXPECT_EQ(CaptionTextWidth(&arial, "Rozliczanie dokumentów"), CaptionTextWidth(&liberation, "Rozliczanie dokumentów"));
}

// ---------------------------------------------------------------- the caption-fit check

class CaptionFit : public FormularzTest {
protected:
  // The form's name matters: Describe() puts it before the control's, as in "Okno.LblWaski", and
  // the expected texts below rely on it.
  void SetUp() override {
    UiTest::SetUp();
    form = std::make_unique<TForm>(nullptr);
    form->SetName("Okno");
    form->SetBounds(50, 50, 300, 240);
  }
  // Creates a control owned by the form and placed in parent, or in the form itself when none is
  // given. The caption is set last, so a label passed with size 0 by 0 grows to its text; a label
  // that must stay smaller needs its bounds set again afterwards.
  template <class T>
  T* Make(const std::string& name, const std::string& text, int left, int top, int width, int height,
          TWinControl* parent = nullptr) {
    auto* c = new T(form.get());
    c->SetName(name);
    c->SetParent(parent ? parent : form.get());
    c->SetBounds(left, top, width, height);
    c->SetCaption(text);
    return c;
  }
};

// Builds controls that are too narrow for their text next to ones that are wide enough, then
// compares the names reported with the full expected set. A false alarm fails the test just as a
// missed misfit does.
TEST_F(CaptionFit, FindsEveryTextThatIsTooWideOrCutByItsWindow) {
  Make<TLabel>("LblKrotki", "Krótki", 4, 2, 0, 0);
  // Starting at 150 on a form 300 wide, the label has at most 150 pixels before the window cuts
  // it. Its own width is no fault, since it sizes itself to the text.
  Make<TLabel>("LblZaDaleko", "Rozliczanie dokumentów przez dokument zbiorczy", 150, 2, 0, 0);
  TLabel* stala = Make<TLabel>("LblWaski", "Ustawienia", 4, 22, 30, 17);
  // Setting the caption has already widened the label, and switching AutoSize off keeps that
  // width. The bounds must therefore be set again, after the switch, to get back to 30 pixels.
  stala->SetAutoSize(false);
  stala->SetBounds(4, 22, 30, 17);
  TLabel* zawijana = Make<TLabel>("LblZawijana", "Tekst, który zawija się w wiele linii", 60, 22, 50, 17);
  // A wrapped text can break to the width of 50, so here the height is what runs out: 17 pixels do
  // not hold the several lines it needs.
  zawijana->SetAutoSize(false);
  zawijana->SetWordWrap(true);
  zawijana->SetBounds(60, 22, 50, 17);
  Make<TCheckBox>("CbWaski", "Aktywni / usunięci", 4, 44, 60, 17);
  Make<TCheckBox>("CbSzeroki", "Aktywni", 120, 44, 150, 17);
  Make<TRadioButton>("RbWaski", "&własnych dokumentów", 4, 64, 50, 17);
  Make<TRadioButton>("RbSzeroki", "&replik", 120, 64, 150, 17);
  Make<TButton>("BtnOk", "OK", 4, 84, 75, 25);
  Make<TButton>("BtnWaski", "Zastosuj zmiany", 90, 84, 40, 25);
  Make<TGroupBox>("GbWaski", "Ustawienia eksportu", 4, 114, 60, 40);
  Make<TSpeedButton>("SbWaski", "Szukaj", 70, 114, 30, 22);
  Make<TSpeedButton>("SbSzeroki", "Szukaj", 104, 114, 80, 22);
  TLabel* ukryta = Make<TLabel>("LblUkryta", "Niewidoczna", 4, 160, 10, 17);
  ukryta->SetAutoSize(false);
  ukryta->SetBounds(4, 160, 10, 17);
  // This label is as narrow as the failing ones but is absent from the expected set: a hidden
  // control is not reported.
  ukryta->SetVisible(false);
  // A panel that reaches past the window's right edge cuts what it holds.
  TPanel* panel = Make<TPanel>("PanPrawy", "", 230, 160, 120, 30);
  // The panel spans 230 to 350 and the form is 300 wide, so at most 70 pixels of it show. The
  // label starts 2 pixels in and has at most 68 left, although the panel itself would have room
  // for more.
  Make<TLabel>("LblWPanelu", "Pokaż wszystkie", 2, 2, 0, 0, panel);
  // Moved down from top 2 so that it does not lie on the label before it; its short text fits in
  // the visible part of the panel.
  Make<TLabel>("LblWidocznyWPanelu", "Tak", 2, 2, 0, 0, panel)->SetTop(16);
  // A key that runs into its check box.
  Make<TLabel>("LblKlawisz", "Shift+F10", 4, 200, 0, 0);
  // The check box starts at x = 30 and covers y from 198 to 218, while the key's label starts at
  // (4, 200) and is wider than 26 pixels. The label is the one reported, not the check box.
  Make<TCheckBox>("CbNachodzi", "Stali klienci", 30, 198, 100, 20);

  EXPECT_TRUE(Grab(form.get()).save(QString::fromStdString(WindowPngPath("proba_dopasowania"))));
  // A set makes the comparison independent of the order of the reports and of a control being
  // reported twice.
  std::set<std::string> found;
  std::string opis, nachodzi;
  for (const TCaptionMisfit& m : CaptionsThatDoNotFit(form.get())) {
    found.insert(m.Control->GetName());
    if (m.Control->GetName() == "LblWaski") opis = m.Describe();
    if (m.Overlaps) nachodzi = m.Describe();
  }
  EXPECT_EQ(found, (std::set<std::string>{"LblZaDaleko", "LblWaski", "LblZawijana", "CbWaski", "RbWaski", "BtnWaski",
                                          "GbWaski", "SbWaski", "LblWPanelu", "LblKlawisz"}));
  EXPECT_EQ(nachodzi, "Okno.LblKlawisz: \"Shift+F10\" overlaps Okno.CbNachodzi");
  // rfind with position 0 tests for a prefix. The width needed depends on the font's rendering, so
  // only the text before it and the 30 pixels available are pinned down.
  EXPECT_EQ(opis.rfind("Okno.LblWaski: \"Ustawienia\" needs ", 0), 0u) << opis;
  EXPECT_NE(opis.find(", has 30 px"), std::string::npos) << opis;
}

TEST_F(CaptionFit, AFormIsWidenedOnceWhereTheStandInFontIsWider) {
  // Each call builds a fresh, unshown form, because the widening happens at the first Show and
  // would not happen again on a used one. The label starts at 10 in a client width of 280, so 270
  // pixels are left for its text.
  const auto zbuduj = [] {
    auto f = std::make_unique<TForm>(nullptr);
    f->SetName("Pytanie");
    f->SetClientWidth(280);
    f->SetClientHeight(40);
    auto* l = new TLabel(f.get());
    l->SetName("LblPyt");
    l->SetParent(f.get());
    l->SetBounds(10, 10, 0, 0);
    l->SetCaption("Rozliczanie dokumentów przez dokument zbiorczy");
    return f;
  };
  // The installed stand-in has the design font's widths: nothing changes.
  auto zwykle = zbuduj();
  zwykle->Show();
  EXPECT_EQ(zwykle->GetClientWidth(), 280);
  EXPECT_TRUE(CaptionsThatDoNotFit(zwykle.get()).empty());
  zwykle.reset();

  // A machine without it: DejaVu Sans, wider, stands in for Tahoma.
  SetInstalledFontFor("Tahoma", "DejaVu Sans");
  auto szersze = zbuduj();
  // The label already measures itself in the wider font while the form still has its design width,
  // so exactly this one text is cut until Show scales the form.
  EXPECT_EQ(CaptionsThatDoNotFit(szersze.get()).size(), 1u) << "cut before the form is scaled";
  // Both widths are taken before Show; their ratio is the factor by which the form is expected to
  // grow.
  const int design = DesignSampleWidth(szersze->GetFont()), real = SampleWidth(szersze->GetFont());
  EXPECT_GT(real, design);
  szersze->Show();
  const int w = szersze->GetClientWidth();
  // Adding half the divisor rounds to the nearest pixel. With sample widths of 90 and 104, for
  // instance, 280 * 104 / 90 is 323.6, and (29120 + 45) / 90 gives 324.
  EXPECT_EQ(w, (280 * real + design / 2) / design);
  CheckWindow(szersze.get(), "skalowanie_do_czcionki");
  // Once: showing it again changes nothing.
  szersze->Hide();
  szersze->Show();
  EXPECT_EQ(szersze->GetClientWidth(), w);
  szersze.reset();
  // The mapping outlives the form, so it is put back here; otherwise later tests in the same
  // process would measure Tahoma in the wider font.
  SetInstalledFontFor("Tahoma", "");
  EXPECT_EQ(InstalledFontFor("Tahoma"), "Liberation Sans");
}

// ---------------------------------------------------------------- Qt's own dialogs

class QtDialogs : public FormularzTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    PrawdziweDialogi();
  }
  // Runs show() and, once a modal dialog of type D is up, step on it.
  template <class D>
  void WhenShown(const std::function<void(D*)>& step, const std::function<void()>& show) {
    // show() blocks for as long as the dialog is open, so step has to close it, by reject() or a
    // button's click, or the test never gets past this call.
    EXPECT_TRUE(GdyOtwarte<D>(step, show));
  }
  // Returns the captions in the order the button boxes give them, without the accelerator's "&".
  // The search goes down through nested widgets.
  static std::vector<std::string> Buttons(QWidget* d) {
    std::vector<std::string> t;
    for (QDialogButtonBox* box : d->findChildren<QDialogButtonBox*>())
      for (QAbstractButton* b : box->buttons()) t.push_back(b->text().remove('&').toStdString());
    return t;
  }
  // Must be called while the dialog is on screen: isVisible() is false for its labels once it has
  // closed, and the set would come back without them.
  static std::set<std::string> Labels(QWidget* d) {
    std::set<std::string> t;
    for (QLabel* l : d->findChildren<QLabel*>())
      if (l->isVisible()) t.insert(l->text().remove('&').toStdString());
    return t;
  }
};

TEST_F(QtDialogs, TheSaveAndFolderDialogsSpeakPolish) {
  TSaveDialog save(nullptr);
  save.SetTitle("Plik eksportu");
  save.SetFilter("Pliki MultiCash|*.pli|Wszystkie pliki|*.*");
  save.SetInitialDir(tmp.Path().string());
  std::vector<std::string> buttons;
  std::set<std::string> labels;
  WhenShown<QFileDialog>(
      [&](QFileDialog* d) {
        // The texts are copied out while the dialog is open and checked after Execute has
        // returned, when its widgets may be gone.
        buttons = Buttons(d);
        labels = Labels(d);
        EXPECT_TRUE(d->grab().save(QString::fromStdString(WindowPngPath("qt_zapisz_plik"))));
        // Rejecting ends the modal loop, which is what makes Execute return false below.
        d->reject();
      },
      [&] { EXPECT_FALSE(save.Execute()); });
  EXPECT_EQ(buttons, (std::vector<std::string>{"Zapisz", "Anuluj"}));
  EXPECT_TRUE(labels.count("Szukaj w:")) << "labels in Polish";
  EXPECT_TRUE(labels.count("Nazwa pliku:"));

  std::string folder = tmp.Path().string();
  WhenShown<QFileDialog>(
      [&](QFileDialog* d) {
        buttons = Buttons(d);
        EXPECT_TRUE(d->grab().save(QString::fromStdString(WindowPngPath("qt_wybierz_katalog"))));
        d->reject();
      },
      [&] { EXPECT_FALSE(SelectDirectory("Katalog wymiany", "", folder)); });
  EXPECT_EQ(buttons, (std::vector<std::string>{"Wybierz", "Anuluj"}));
}

TEST_F(QtDialogs, ThePrinterDialogSpeaksPolish) {
  TPrinterSetupDialog dialog(nullptr);
  std::vector<std::string> buttons;
  // Waits for the base class QDialog, so this step takes whichever modal dialog Execute brings up.
  WhenShown<QDialog>(
      [&](QDialog* d) {
        buttons = Buttons(d);
        EXPECT_TRUE(d->grab().save(QString::fromStdString(WindowPngPath("qt_drukarka"))));
        d->reject();
      },
      [&] { EXPECT_FALSE(dialog.Execute()); });
  EXPECT_EQ(buttons, (std::vector<std::string>{"Wydrukuj", "Anuluj", "Opcje >>"}));
}

TEST_F(QtDialogs, TheMessageBoxShowsItsPolishButtonsAndText) {
  std::vector<std::string> buttons;
  std::string text;
  WhenShown<QMessageBox>(
      [&](QMessageBox* m) {
        text = m->text().toStdString();
        // The captions are collected before the click further down, which closes the box. The "&"
        // is not stripped here, so these buttons must carry no accelerator mark.
        for (QAbstractButton* b : m->buttons()) buttons.push_back(b->text().toStdString());
        EXPECT_TRUE(m->grab().save(QString::fromStdString(WindowPngPath("komunikat"))));
        for (QAbstractButton* b : m->buttons())
          if (b->text() == QStringLiteral("Nie")) b->click();
      },
      [&] {
        EXPECT_EQ(MessageDlg("Czy zapisać zmiany w ustawieniach eksportu?", mtConfirmation, {mbYes, mbNo}, 0), mrNo);
      });
  EXPECT_EQ(text, "Czy zapisać zmiany w ustawieniach eksportu?");
  // Qt orders a message box's buttons by the platform's convention, so the order is removed before
  // comparing.
  std::sort(buttons.begin(), buttons.end());
  EXPECT_EQ(buttons, (std::vector<std::string>{"Nie", "Tak"}));
}

}  // namespace
