// The label set: finding printers, the actions' choice of printer and count
// (with and without the dialog before label printing), the entry points and
// the series, on two printers, one of them talking to the label server peer.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "documents/Dtrvdok.h"
#include "exchange/labels/Dtrvdret.h"
#include "exchange/labels/Ftrvprzet.h"
#include "exchange/labels/Utrvetyk.h"
#include "goods/Dtrvtow.h"
#include "qx7data/Mdataset.h"
#include "qx7data/Mfield.h"
#include "tests/exchange/EtykietyPeer.h"
#include "tests/support/Komunikat.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using trvtest::Komunikat;
using trvtest::PeerEtykiet;

class ZestawEtykiet : public trvtest::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(trvtest::PolaczZNowaBaza(tmp.Path(), dbPath, baza));
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Skrot, Kod, Aktywny, Stawka, CenaDet, CenaHurt, CenaNoc, CenaDod) values "
        "(7, 'Masło ekstra 82% 200 g', 'MASŁO EKSTRA', '5900512300016', 1, 2300, 6.4959, 5.6829, 7.3089, 6.9024), "
        "(8, 'Ser żółty Gouda plastry 150 g', 'GOUDA', '5901234123457', 1, 500, 4.7524, 4.2762, 5.2286, 4.5619)");
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Skrot, KodKontr, Aktywny) values (5, 'Hurtownia Łódź', "
                  "'Hurt-Łódź', 'D0042', 1)");
    baza->ExecSQL("insert into Dok (DokId, Data, NrDok, TypDok, Aktywny) values (10, " +
                  std::to_string(static_cast<double>(EncodeDate(2026, 12, 14))) + ", 'PZ 12/2026', 2, 1)");
    baza->ExecSQL("insert into DokKontr (DokId, KontrId) values (10, 5)");
    baza->ExecSQL("insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Aktywny) values (3, 'EUR', 'Euro', 4.2817, "
                  "4.2817, 1)");
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    pz = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
    pz->Wczytaj(10);
    etykiety = std::make_unique<TTRVEtykiety>(wykazy.get());
    zebra = etykiety->DodajDrukarke();
    zebra->Nazwa = "Zebra w magazynie";
    zebra->Sterownik = "TRV_ETYKIETY";
    zebra->Format = "Polka";
    zebra->Katalog = "/srv/etykiety";
    zebra->RodzajDrukarki = 1;
    zebra->PortLPT = "/dev/lp0";
    sklep = etykiety->DodajDrukarke();
    sklep->Nazwa = "Drukarka sklepowa";
    sklep->Sterownik = " Etyk_Sklep ";
    // A page this long never fills: the shop printer only queues.
    sklep->Buforowanie = 1000;
  }
  void TearDown() override {
    etykiety.reset();
    pz.reset();
    wykazy.reset();
    baza.reset();
    peer.reset();
    UiTest::TearDown();
  }
  void Serwer() {
    peer = std::make_unique<PeerEtykiet>(tmp);
    peer->Uruchom("TRV_ETYKIETY");
  }
  // The commands the server received: "maluj <ilosc>" and the like.
  std::vector<std::string> Malowane() const {
    std::vector<std::string> wynik;
    const std::string t = peer->Odebrane();
    for (size_t p = t.find("EXEC 5\nmaluj"); p != std::string::npos; p = t.find("EXEC 5\nmaluj", p + 1)) {
      const size_t i = t.rfind("POKE ilosc ", p);
      const size_t n = std::stoul(t.substr(i + 11));
      wynik.push_back("maluj " + t.substr(t.find('\n', i) + 1, n));
    }
    return wynik;
  }
  struct Wiersz {
    int towId;
    int ile;
    bool operator==(const Wiersz&) const = default;
  };
  static std::vector<Wiersz> Kolejka(TDmTRVDrukarkaEtykiet* d) {
    std::vector<Wiersz> w;
    for (d->DSKolejka->First(); !d->DSKolejka->GetEof(); d->DSKolejka->Next())
      w.push_back({d->fTowId->GetIsNull() ? -1 : d->fTowId->GetAsInteger(), d->fIleEtykiet->GetAsInteger()});
    return w;
  }
  void ZWykazu(TTRVAkcjaEtykiet* akcja, int towId, int ilosc, TDmTRVDokument* dok = nullptr) {
    if (akcja == etykiety->EtykietaNaZadanie1)
      etykiety->DrukujEtykieteSpecZWykazu(towId, false, 0, 0, false, ilosc, dok, "FV 881/12/2026", 0, 0, "", "", "");
    else if (akcja == etykiety->EtykietaNaZadanie2)
      etykiety->DrukujEtykieteSysZWykazu(towId, false, 0, 0, false, ilosc, dok, "FV 881/12/2026", 0, 0, "", "", "");
    else if (akcja == etykiety->EtykietaGdyNowyTowar)
      etykiety->DrukujEtykieteNowegoTowaru(towId, true, 4.87L, 0, false, ilosc, dok, "", 0, 0, "", "", "");
    else
      etykiety->DrukujEtykieteZmianyCeny(towId, false, 0, 6.5041L, true, ilosc, dok, "", 0, 0, "", "", "");
  }

  std::string dbPath;
  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTRVDokument> pz;
  std::unique_ptr<TTRVEtykiety> etykiety;
  TDmTRVDrukarkaEtykiet* zebra = nullptr;
  TDmTRVDrukarkaEtykiet* sklep = nullptr;
  std::unique_ptr<PeerEtykiet> peer;
};

TEST_F(ZestawEtykiet, PrintersAreFoundByServerWhateverTheLetterCase) {
  const struct {
    const char* szukany;
    bool zPustym;
    int indeks;
    const char* tekst;
  } przypadki[] = {
      {" trv_etykiety ", false, 0, "TRV_ETYKIETY"}, {"ETYK_SKLEP", true, 2, "Etyk_Sklep"},
      {"Etyk_Sklep", false, 1, "Etyk_Sklep"},       {"BRAK", false, -1, ""},
      {"BRAK", true, 0, ""},
  };
  for (const auto& p : przypadki) {
    AnsiString tekst = p.szukany;
    EXPECT_EQ(etykiety->ZnajdzDrukarke(tekst, p.zPustym), p.indeks) << p.szukany;
    EXPECT_EQ(tekst, p.tekst) << p.szukany;
  }
  TTRVAkcjaEtykiet* akcja = etykiety->EtykietaNaZadanie2;
  akcja->Sterownik = "etyk_sklep";
  EXPECT_EQ(etykiety->IndeksDrukarkiAkcji(akcja, false, false), 1);
  EXPECT_EQ(akcja->Sterownik, "etyk_sklep");
  EXPECT_EQ(etykiety->IndeksDrukarkiAkcji(akcja, true, true), 2);
  EXPECT_EQ(akcja->Sterownik, "Etyk_Sklep");

  TStringList lista;
  etykiety->WypelnijListeDrukarek(&lista, true, true);
  EXPECT_EQ(lista.GetText(), "<nie wybrany>\r\nZebra w magazynie\r\nDrukarka sklepowa\r\n");
  etykiety->WypelnijListeDrukarek(&lista, false, false);
  EXPECT_EQ(lista.GetText(), "TRV_ETYKIETY\r\n Etyk_Sklep \r\n");
  EXPECT_EQ(etykiety->GetIloscDrukarek(), 2);
  EXPECT_EQ(etykiety->GetDrukarkaEtykiet(1), sklep);
  EXPECT_EQ(etykiety->GetDrukarkaEtykiet(-1), nullptr);
  EXPECT_EQ(etykiety->GetDrukarkaEtykiet(2), nullptr);

  etykiety->DodajDokument(pz.get());
  etykiety->DodajDokument(nullptr);
  etykiety->DodajDokument(pz.get());
  EXPECT_EQ(etykiety->Dokumenty, std::vector<TDmTRVDokument*>{pz.get()});
}

TEST_F(ZestawEtykiet, AnActionAskingNothingPrintsOnItsDefaultPrinterWithOneLabel) {
  Serwer();
  etykiety->EtykietaNaZadanie1->Sterownik = "trv_etykiety";
  ZWykazu(etykiety->EtykietaNaZadanie1, 7, 5, pz.get());
  EXPECT_TRUE(script.modalForms.empty());
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_EQ(Malowane(), std::vector<std::string>{"maluj 1"});
  EXPECT_NE(peer->Odebrane().find("POKE nr_faktury 14\nFV 881/12/2026"), std::string::npos);
  EXPECT_TRUE(Kolejka(zebra).empty());
  EXPECT_EQ(etykiety->Dokumenty, std::vector<TDmTRVDokument*>{pz.get()});
}

TEST_F(ZestawEtykiet, WithoutItsPrinterAnActionAskingNothingQueuesNothing) {
  etykiety->EtykietaNaZadanie1->Sterownik = "BRAK";
  ZWykazu(etykiety->EtykietaNaZadanie1, 7, 2);
  EXPECT_TRUE(Kolejka(zebra).empty());
  EXPECT_TRUE(Kolejka(sklep).empty());
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(ZestawEtykiet, ASeriesAsksItsQuestionAndPrintsItsLinesInOneRun) {
  Serwer();
  etykiety->SeriaEtykiet->Sterownik = "TRV_ETYKIETY";
  int indeks = -1, ilosc = 0;
  bool zPozycji = true;
  script.AnswerBox(IDNO);
  EXPECT_FALSE(etykiety->RozpocznijWydruk(indeks, ilosc, pz.get(), zPozycji));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Wydruk serii etykiet", "Czy wydrukować po jednej etykiecie dla każdej pozycji dokumentu ?"));
  EXPECT_TRUE(etykiety->Dokumenty.empty());

  script.AnswerBox(IDYES);
  ASSERT_TRUE(etykiety->RozpocznijWydruk(indeks, ilosc, pz.get(), zPozycji));
  EXPECT_EQ(indeks, 0);
  EXPECT_EQ(ilosc, 1);
  EXPECT_FALSE(zPozycji);
  EXPECT_EQ(etykiety->Dokumenty, std::vector<TDmTRVDokument*>{pz.get()});
  etykiety->DodajEtykiete(indeks, 2, 7, pz.get(), 0, 0, "", "", "", 0, false, 0, false, 0, false, 0, false, 0, false);
  etykiety->DodajEtykiete(indeks, 3, 8, pz.get(), 0, 0, "", "", "", 0, false, 4.7524L, true, 0, false, 0, false, 0,
                          false);
  etykiety->DodajEtykiete(5, 4, 7, pz.get(), 0, 0, "", "", "", 0, false, 0, false, 0, false, 0, false, 0, false);
  EXPECT_EQ(Kolejka(zebra), (std::vector<Wiersz>{{7, 2}, {8, 3}}));
  EXPECT_TRUE(peer->Odebrane().empty()) << "no run before the series ends";
  etykiety->ZakonczWydruk(indeks, pz.get(), "FV 881/12/2026");
  EXPECT_EQ(Malowane(), (std::vector<std::string>{"maluj 2", "maluj 3"}));
  EXPECT_NE(peer->Odebrane().find("POKE nr_dok 10\nPZ 12/2026"), std::string::npos);
  EXPECT_TRUE(Kolejka(zebra).empty());
}

TEST_F(ZestawEtykiet, ACountAskedForStartsFromTheLastOneUnlessTheCallerGivesOne) {
  TTRVAkcjaEtykiet* akcja = etykiety->EtykietaNaZadanie2;
  akcja->Sterownik = "etyk_sklep";
  akcja->PytanieOIlosc = true;
  const struct {
    int podana;
    int oferowana;
    const char* wpisana;  // nullptr: OK as offered
    int wKolejce;
    int ostatnia;
  } przypadki[] = {
      {0, 1, "4", 4, 4}, {0, 4, nullptr, 4, 4}, {5, 5, "6", 6, 4}, {1200, 999, nullptr, 999, 4}, {-3, 4, nullptr, 4, 4},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.podana);
    sklep->DSKolejka->Close();
    sklep->DSKolejka->Open();
    sklep->IleWKolejce = 0;
    script.OnModal([&](TCustomForm* f) {
      auto* o = dynamic_cast<TFmTRVPrzedWydrukiemEtykiet*>(f);
      ASSERT_NE(o, nullptr);
      Application->ProcessMessages();
      EXPECT_FALSE(o->PanDrukarka->GetVisible());
      EXPECT_EQ(o->IleSztuk, p.oferowana);
      if (p.wpisana) {
        for (int i = 0; i < 4; ++i) trvtest::PressKey(o, VK_BACK);
        trvtest::TypeText(o, p.wpisana);
      }
      trvtest::PressKey(o, VK_RETURN);
      EXPECT_EQ(o->GetModalResult(), mrOk);
    });
    ZWykazu(akcja, 7, p.podana);
    EXPECT_EQ(Kolejka(sklep), (std::vector<Wiersz>{{7, p.wKolejce}}));
    EXPECT_EQ(etykiety->OstatniaIlosc, p.ostatnia);
  }
  EXPECT_EQ(script.modalForms.size(), 5u);
}

TEST_F(ZestawEtykiet, AutomaticLabelsWaitForTheirSettings) {
  for (TTRVAkcjaEtykiet* akcja : {etykiety->EtykietaGdyNowyTowar, etykiety->EtykietaGdyZmianaCeny}) {
    akcja->Sterownik = "Etyk_Sklep";
    akcja->PytanieOIlosc = true;
  }
  // The count offered is the caller's; the person confirms it.
  auto potwierdz = [&](int razy) {
    for (int i = 0; i < razy; ++i)
      script.OnModal([](TCustomForm* f) { trvtest::PressKey(f, VK_F2); });
  };
  // Both settings off: nothing queued and no run.
  ZWykazu(etykiety->EtykietaGdyNowyTowar, 7, 3, pz.get());
  ZWykazu(etykiety->EtykietaGdyZmianaCeny, 7, 3, pz.get());
  EXPECT_TRUE(Kolejka(sklep).empty());
  EXPECT_EQ(sklep->IleWKolejce, 0);

  wykazy->GetParam(97, true)->SetAsInteger(1);
  potwierdz(4);
  ZWykazu(etykiety->EtykietaGdyZmianaCeny, 7, 3, pz.get());
  ZWykazu(etykiety->EtykietaGdyZmianaCeny, 7, 2, pz.get());
  ZWykazu(etykiety->EtykietaGdyZmianaCeny, 8, 2, pz.get());
  ZWykazu(etykiety->EtykietaGdyZmianaCeny, 8, 5, pz.get());
  EXPECT_EQ(Kolejka(sklep), (std::vector<Wiersz>{{7, 3}, {8, 5}}));
  EXPECT_EQ(sklep->IleWKolejce, 8);
  ZWykazu(etykiety->EtykietaGdyNowyTowar, 7, 3, pz.get());
  EXPECT_EQ(Kolejka(sklep), (std::vector<Wiersz>{{7, 3}, {8, 5}})) << "setting 96 is still off";

  wykazy->GetParam(96, true)->SetAsInteger(1);
  potwierdz(1);
  ZWykazu(etykiety->EtykietaGdyNowyTowar, 8, 1, pz.get());
  EXPECT_EQ(Kolejka(sklep), (std::vector<Wiersz>{{7, 3}, {8, 5}, {8, 1}})) << "a purchase price keeps its own row";
  sklep->DSKolejka->Last();
  EXPECT_DOUBLE_EQ(static_cast<double>(sklep->fCenaEw->GetAsExtended()), 4.87);
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_EQ(script.modalForms.size(), 5u);
}

TEST_F(ZestawEtykiet, AGoodsCardGoesAsASnapshotWithTheCallersBarcode) {
  etykiety->EtykietaNaZadanie1->Sterownik = "Etyk_Sklep";
  etykiety->BiezacyDokument = pz.get();
  TDataModulePtr<TDmTRVTowar> towar = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
  towar->Wczytaj(7);
  etykiety->DrukujEtykieteSpec(towar.get(), 2, " 5900512300023 ", 6, 2, false, 1, 2, 3, 4);
  etykiety->DrukujEtykieteSpec(towar.get(), 1, "", 0, 1, true, 7.3171L, 6.5041L, 6.9106L, 8.1301L);
  ASSERT_EQ(Kolejka(sklep), (std::vector<Wiersz>{{-1, 1}, {-1, 1}})) << "no count asked: one label each";
  sklep->DSKolejka->First();
  EXPECT_EQ(sklep->fKod->GetAsString(), "5900512300023");
  EXPECT_DOUBLE_EQ(static_cast<double>(sklep->fIleWKodzie->GetAsExtended()), 6.0);
  EXPECT_EQ(sklep->fPoziomCen->GetAsInteger(), 2);
  for (TMField* f : {sklep->fCenaDet, sklep->fCenaHurt, sklep->fCenaDod, sklep->fCenaNoc, sklep->fCenaEw})
    EXPECT_TRUE(f->GetIsNull());
  EXPECT_TRUE(sklep->fNrDok->GetIsNull()) << "snapshots get no document data";
  sklep->DSKolejka->Next();
  EXPECT_DOUBLE_EQ(static_cast<double>(sklep->fCenaDet->GetAsExtended()), 7.3171);
  EXPECT_DOUBLE_EQ(static_cast<double>(sklep->fCenaNoc->GetAsExtended()), 8.1301);
  EXPECT_TRUE(sklep->fCenaEw->GetIsNull());
  EXPECT_EQ(etykiety->Dokumenty, std::vector<TDmTRVDokument*>{pz.get()});
}

}  // namespace
