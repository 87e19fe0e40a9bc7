// A length limit of the text controls on a real window: a longer text put in
// by the program (at once or while the user is in the control) is shown and
// kept whole, moving between cells of other limits and leaving untouched
// change nothing, and only typing and pasting stop at the limit. One table
// over every kind of text control.
#include "controls/Cfgparam.h"
#include "controls/Umheader.h"
#include "controls/Uminedit.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "qx7data/Mfield.h"
#include "tests/support/FormularzTest.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/Mask.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <map>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

// The long texts of the two cells: the first has the limit 5, the second 3.
const std::string kDlugi = "Zażółć gęślą jaźń";
const std::string kDrugi = "Kraków-Balice";

// One control under test: how the focus gets to the first text, what the
// user sees and what the program keeps.
struct Kontrolka {
  std::function<void()> wejdz;
  std::function<std::string()> widac;
  std::function<std::string()> zapisane;
  // Down to the second text and back; empty for a control of one text.
  std::function<void()> doDrugiego;
  std::function<void()> doPierwszego;
  // The program puts a new text in while the user is in the control.
  std::function<void(const std::string&)> odswiez;
};

class LimitDlugosciTest : public FormularzTest {
protected:
  void SetUp() override {
    ZacznijZFormularzem(0, 0, 500, 320);
    inny = Dodaj<TEdit>(10, 280, 100, 21);
  }
  void TearDown() override {
    form.reset();
    cfg.reset();
    ds.reset();
    FormularzTest::TearDown();
  }

  static std::string Tekst(QWidget* w) {
    auto* le = qobject_cast<QLineEdit*>(w);
    return le ? le->text().toStdString() : "?";
  }
  std::function<std::string()> TekstEdytora(TCustomGrid* g) {
    return [g] { return g->GetInplaceEditor() && g->GetInplaceEditor()->GetVisible() ? Tekst(g->GetInplaceEditor()->Widget()) : std::string("(zamknięty)"); };
  }
  std::function<void()> Klawisz(TControl* c, WORD key) {
    return [this, c, key] {
      PressKey(c, key);
      Application->ProcessMessages();
    };
  }
  std::function<void()> Fokus(TWinControl* c) {
    return [c] {
      c->SetFocus();
      Application->ProcessMessages();
    };
  }
  TMHeader* Naglowek(std::initializer_list<const char*> nazwy) {
    auto* h = Dodaj<TMHeader>(0, 0, 400, 20);
    for (const char* n : nazwy) {
      TMSection* s = h->GetSections()->Add();
      s->SetName(n);
      s->SetSize(150);
    }
    return h;
  }

public:
  Kontrolka Edit() {
    auto* e = Dodaj<TEdit>(10, 10, 200, 21);
    e->SetMaxLength(5);
    e->SetText(kDlugi);
    return {Fokus(e), [e] { return Tekst(e->Widget()); }, [e] { return e->GetText(); }, {}, {},
            [e](const std::string& t) { e->SetText(t); }};
  }
  Kontrolka MaskEdit() {
    auto* e = Dodaj<TCustomMaskEdit>(10, 10, 200, 21);
    e->SetText(kDlugi);
    e->SetMaxLength(5);
    return {Fokus(e), [e] { return Tekst(e->Widget()); }, [e] { return e->GetText(); }, {}, {},
            [e](const std::string& t) { e->SetText(t); }};
  }
  Kontrolka Combo() {
    auto* c = Dodaj<TComboBox>(10, 10, 200, 21);
    c->GetItems()->Add("Gdańsk");
    c->SetText(kDlugi);
    c->SetMaxLength(5);
    return {Fokus(c), [c] { return Tekst(static_cast<QComboBox*>(c->Widget())->lineEdit()); },
            [c] { return c->GetText(); }, {}, {}, [c](const std::string& t) { c->SetText(t); }};
  }
  Kontrolka SiatkaTekstu() {
    auto* g = DodajSiatke<TMTextGrid>(0, 0, 300, 200, 1, 2, 200);
    g->SetMode(mgmPreferEdit);
    komorki = {{0, kDlugi}, {1, kDrugi}};
    g->OnGetText = [this](TMCustomGrid*, int, int r, AnsiString& t) { t = komorki[r]; };
    g->OnGetEditStyle = [](TMCustomGrid*, int, int, TMEditStyle& s, bool& allow) {
      s = mesEdit;
      allow = true;
    };
    g->OnGetEditLimit = [](TMCustomGrid*, int, int r, int& l) { l = r == 0 ? 5 : 3; };
    g->OnAcceptText = [this](TMCustomGrid*, int, int r, const AnsiString v, int) { komorki[r] = v; };
    return {Fokus(g), TekstEdytora(g), [this] { return komorki[0]; }, Klawisz(g, VK_DOWN), Klawisz(g, VK_UP),
            [this, g](const std::string& t) {
              komorki[0] = t;
              g->UpdateEditorContents();
            }};
  }
  Kontrolka SiatkaDanych() {
    ds = std::make_unique<TMDataSet>();
    ds->GetFields()->Add("Adres", mftString)->SetEditLimit(5);
    ds->GetFields()->Add("Miasto", mftString)->SetEditLimit(3);
    ds->Open();
    ds->Append();
    ds->FieldByName("Adres")->SetAsString(kDlugi);
    ds->FieldByName("Miasto")->SetAsString(kDrugi);
    ds->First();
    auto* h = Naglowek({"Adres", "Miasto"});
    auto* g = DodajBezPaskow<TMDataGrid>(0, 20, 400, 120);
    g->SetHeader(h);
    g->SetDataSet(ds.get());
    g->SetMode(mgmPreferEdit);
    g->SetStyle(mgsCellSelect);
    TMDataSet* d = ds.get();
    // The caret at an edge of the text moves to the next cell.
    auto obok = [this, g](WORD skraj, WORD kierunek) {
      return [this, g, skraj, kierunek] {
        PressKey(g, skraj);
        PressKey(g, kierunek);
        Application->ProcessMessages();
      };
    };
    return {Fokus(g), TekstEdytora(g), [d] { return d->FieldByName("Adres")->GetAsString(); },
            obok(VK_END, VK_RIGHT), obok(VK_HOME, VK_LEFT), [d, g](const std::string& t) {
              d->FieldByName("Adres")->SetAsString(t);
              g->UpdateEditorContents();
            }};
  }
  Kontrolka EdytorPola() {
    auto* e = Dodaj<TMEditor>(10, 10, 200, 23);
    e->SetEditLimit(5);
    e->SetText(kDlugi);
    return {Fokus(e), TekstEdytora(e), [e] { return e->GetText(); }, {}, {},
            [e](const std::string& t) { e->SetText(t); }};
  }
  Kontrolka SiatkaKonfiguracji() {
    cfg = std::make_unique<TMConfig>(nullptr);
    for (auto [nazwa, wartosc, limit] : {std::tuple{"Adres", kDlugi, 5}, std::tuple{"Miasto", kDrugi, 3}}) {
      TMCfgParam* p = cfg->GetParams()->Add();
      p->SetName(nazwa);
      p->SetTitle(nazwa);
      p->SetValue(wartosc);
      p->SetEditLimit(limit);
    }
    auto* h = Naglowek({"Parametr", "Wartosc"});
    auto* g = DodajBezPaskow<TMCfgGrid>(0, 20, 400, 200);
    g->SetHeader(h);
    g->SetConfig(cfg.get());
    TMConfig* c = cfg.get();
    return {Fokus(g), TekstEdytora(g), [c] { return c->ParamByName("Adres")->GetValue(); },
            Klawisz(g, VK_DOWN), Klawisz(g, VK_UP), [c, g](const std::string& t) {
              c->ParamByName("Adres")->SetValue(t);
              g->UpdateEditorContents();
            }};
  }

protected:
  TEdit* inny = nullptr;
  std::map<int, std::string> komorki;
  std::unique_ptr<TMDataSet> ds;
  std::unique_ptr<TMConfig> cfg;
};

TEST_F(LimitDlugosciTest, ALimitStopsOnlyTypingAndPastingAndNeverCutsTheProgramsText) {
  using Fabryka = Kontrolka (LimitDlugosciTest::*)();
  const std::pair<const char*, Fabryka> przypadki[] = {
      {"edit", &LimitDlugosciTest::Edit},
      {"masked edit", &LimitDlugosciTest::MaskEdit},
      {"combo", &LimitDlugosciTest::Combo},
      {"text grid", &LimitDlugosciTest::SiatkaTekstu},
      {"data grid", &LimitDlugosciTest::SiatkaDanych},
      {"single-field editor", &LimitDlugosciTest::EdytorPola},
      {"configuration grid", &LimitDlugosciTest::SiatkaKonfiguracji},
  };
  for (auto [nazwa, fabryka] : przypadki) {
    SCOPED_TRACE(nazwa);
    TearDown();
    SetUp();
    Kontrolka k = (this->*fabryka)();
    form->Show();
    Application->ProcessMessages();
    auto wyjdz = [&] {
      inny->SetFocus();
      Application->ProcessMessages();
    };

    k.wejdz();
    EXPECT_EQ(k.widac(), kDlugi);
    if (k.doDrugiego) {
      k.doDrugiego();
      EXPECT_EQ(k.widac(), kDrugi);
      k.doPierwszego();
      EXPECT_EQ(k.widac(), kDlugi);
    }
    wyjdz();
    EXPECT_EQ(k.zapisane(), kDlugi) << "entering and leaving changes nothing";

    // Typing past the limit is refused; a deleted character is all that goes.
    k.wejdz();
    PressKey(form.get(), VK_END);
    TypeText(form.get(), "x");
    EXPECT_EQ(k.widac(), kDlugi);
    PressKey(form.get(), VK_BACK);
    EXPECT_EQ(k.widac(), "Zażółć gęślą jaź");
    wyjdz();
    EXPECT_EQ(k.zapisane(), "Zażółć gęślą jaź");

    // A new text stops at the limit, typed or pasted.
    k.wejdz();
    PressKey(form.get(), VK_HOME);
    PressKey(form.get(), VK_END, {ssShift});
    TypeText(form.get(), "abcdefg");
    EXPECT_EQ(k.widac(), "abcde");
    PressKey(form.get(), VK_HOME);
    PressKey(form.get(), VK_END, {ssShift});
    QApplication::clipboard()->setText(QString::fromUtf8("ąęłńóśźż"));
    PressKey(form.get(), 'V', {ssCtrl});
    EXPECT_EQ(k.widac(), "ąęłńó");
    wyjdz();
    EXPECT_EQ(k.zapisane(), "ąęłńó");

    // A name pasted with its accents apart (as from many documents) comes in
    // composed, each letter counting once against the limit.
    k.wejdz();
    PressKey(form.get(), VK_HOME);
    PressKey(form.get(), VK_END, {ssShift});
    QApplication::clipboard()->setText(QString::fromUtf8("\u0141o\u0301dz\u0301!"));
    PressKey(form.get(), 'V', {ssCtrl});
    EXPECT_EQ(k.widac(), "Łódź!");
    wyjdz();
    EXPECT_EQ(k.zapisane(), "Łódź!");

    // A letter outside the basic plane (an emoji) counts once and is cut
    // whole, never as half of its pair.
    k.wejdz();
    PressKey(form.get(), VK_HOME);
    PressKey(form.get(), VK_END, {ssShift});
    QApplication::clipboard()->setText(QString::fromUtf8("ab\U0001F34Ecd\U0001F34Ex"));
    PressKey(form.get(), 'V', {ssCtrl});
    EXPECT_EQ(k.widac(), "ab\U0001F34Ecd");
    PressKey(form.get(), VK_BACK);
    TypeText(form.get(), "\U0001F600");
    EXPECT_EQ(k.widac(), "ab\U0001F34Ec\U0001F600");
    wyjdz();
    EXPECT_EQ(k.zapisane(), "ab\U0001F34Ec\U0001F600");
    // A letter of two code points (a flag) that does not fit stays out whole.
    k.wejdz();
    PressKey(form.get(), VK_HOME);
    PressKey(form.get(), VK_END, {ssShift});
    QApplication::clipboard()->setText(QString::fromUtf8("abcd\U0001F1F5\U0001F1F1"));
    PressKey(form.get(), 'V', {ssCtrl});
    EXPECT_EQ(k.widac(), "abcd");
    wyjdz();

    // A text the program puts in while the user is there is shown whole too.
    k.wejdz();
    k.odswiez(kDrugi);
    EXPECT_EQ(k.widac(), kDrugi);
    wyjdz();
    EXPECT_EQ(k.zapisane(), kDrugi);
  }
}

}  // namespace
