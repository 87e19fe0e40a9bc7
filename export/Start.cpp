#include "export/Start.h"

#include "admin/Dtrvkraj.h"
#include "admin/Dtrvuzyt.h"
#include "admin/Dtrvwal.h"
#include "admin/Ftrvprow.h"
#include "admin/Utrvuzsk.h"
#include "contractors/Dtrvliko.h"
#include "contractors/Ftrvgzkp.h"
#include "contractors/Ftrvkont.h"
#include "devices/Dtrvkasa.h"
#include "devices/Fstaturz.h"
#include "devices/Dtrvlika.h"
#include "devices/Dtrvwaga.h"
#include "devices/Ftrvimpa.h"
#include "devices/Utrvpolc.h"
#include "exchange/edi/Dtrvedi.h"
#include "exchange/labels/Utrvetyk.h"
#include "framework/Ftrvhsrw.h"
#include "goods/Dtrvtow.h"
#include "goods/classification/Ftrvwytd.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/classification/Ftrvzvat.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvfmtw.h"
#include "prices/Dtrvliha.h"
#include "prices/Dtrvmarz.h"
#include "prices/Dtrvrkas.h"
#include "prices/Dtrvrloj.h"
#include "prices/Ftrvdtwy.h"
#include "prices/Ftrvfmsk.h"
#include "prices/Ftrvgnmr.h"
#include "prices/Utrvhkrt.h"
#include "prices/Utrvrabw.h"
#include "stock/Dtrvjm.h"
#include "stock/Dtrvlimg.h"
#include "stock/Dtrvmag.h"
#include "stock/Dtrvrozl.h"
#include "stock/Ftrvwprf.h"
#include "stock/Utrvprtm.h"

#include "trvdb/Trvczyt.h"
#include "vcl/ui/Forms.h"

#include <QApplication>

#include <exception>

int UruchomProgram(int argc, char** argv, const char* tytul, const std::function<void()>& utworzFormy) {
  TApplication aplikacja(argc, argv);
  try {
    Application->Initialize();
    Application->SetTitle(tytul);
    ZainstalujPytanieOHaslo();
    // The services lower folders reach through hooks: the goods record's
    // margin calculators and units, the card history of a contractor's save,
    // the contractor's regular-customer form, a till receipt's currency amounts,
    // the users of a shop, the group change of a shop parameter, the names of
    // the card types in the contractor form, the document lists' receipt import, the
    // goods values a document line takes, the device status window, the goods
    // list's lot profiles and warehouses, the contractor's discount
    // collections and its price list's goods, the goods card, the price
    // schedule's shop groups, the head office's move-pattern lock, the goods
    // window's and the goods card's labels, the card's price-change schedule,
    // the goods code dialog's till scale and regular-customer cards, the
    // schedule entry's EDI exchange,
    // the contractor form's goods windows, warehouse and
    // country, the goods list's group dialogs of prices, lots and parameter values.
    ZainstalujMarzownikiTowarow();
    ZainstalujJednostkiTowarow();
    ZainstalujHistorieKarty();
    ZainstalujFormularzStalegoKlienta();
    ZainstalujKwotyWalutParagonu();
    ZainstalujUzytkownikowSklepow();
    ZainstalujGrupowaZmianeKthParam();
    ZainstalujImportParagonow();
    ZainstalujWartosciTowaruDlaPozycji();
    ZainstalujStatusOperacji();
    ZainstalujProfilePrtMagListyTowarow();
    ZainstalujMagazynyListyTowarow();
    ZainstalujRabatyKontrahenta();
    ZainstalujCennikKontrahenta();
    ZainstalujKarteTowaru();
    UstawAktywneOknoCzytnika([]() -> const void* { return QApplication::activeWindow(); });
    ZainstalujWyborGrupySklepow();
    ZainstalujBlokadeWzorcowPrzesuniec();
    ZainstalujEtykietyWykazuTowarow();
    ZainstalujEtykietyKartyTowaru();
    ZainstalujHarmonogramKartyTowaru();
    ZainstalujWageKoduTowaru();
    ZainstalujKarteKoduTowaru();
    ZainstalujEDIHarmonogramu();
    ZainstalujTowaryKontrahenta();
    ZainstalujMagazynKontrahenta();
    ZainstalujKrajKontrahenta();
    ZainstalujAutoraListyDokumentow();
    ZainstalujKaseListyDokumentow();
    ZainstalujPartieRozPrtMag();
    ZainstalujMagazynyWykazuDokumentow();
    ZainstalujKasyWykazuDokumentow();
    // The till number of document numbering and the VAT change date dialog of the settings.
    ZainstalujNumerKasy();
    ZainstalujDateZmianyStawekVAT();
    // The pick lists of the settings editors, the opening balance date and the Selmo head office.
    ZainstalujUstawieniaMagazynu();
    ZainstalujKontrahentaUstawien();
    ZainstalujListeUstawienAsortymentow();
    // The lot work of a document line's save.
    ZainstalujPartieZapisuPozycji();
    {
      TTRVAkcjeGrupoweTowarow akcje = UstawAkcjeGrupoweTowarow({});
      akcje.NarzucanieWarunkowSprzedazy = GrupoweNarzucanieWarunkowSprzedazy;
      akcje.ZmianaProfiluPrtMag = [](TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone, int) {
        return GrupowaZmianaProfiluPrtMag(wykazy, zaznaczone);
      };
      UstawAkcjeGrupoweTowarow(std::move(akcje));
    }
    UstawNazwyTypowKart([](TDmTRVWDWykazy* wykazy, std::vector<AnsiString>& nazwy) {
      auto rabaty = MakeDataModule<TDmTRVRabatyLojalnosciowe>(nullptr, wykazy);
      rabaty->Wczytaj();
      nazwy.clear();
      for (int i = 0; i < TDmTRVRabatyLojalnosciowe::IloscTypowKart; ++i) nazwy.push_back(rabaty->NazwaTypuKarty(i));
    });
    utworzFormy();
    Application->Run();
  } catch (const std::exception& e) {
    Application->ShowException(&e);
  } catch (...) {
    Application->ShowException(nullptr);
  }
  return 0;
}
