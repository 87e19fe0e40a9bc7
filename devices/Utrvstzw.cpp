#include "devices/Utrvstzw.h"

#include "framework/Utrvipcw.h"
#include "qx7tools/Txftools.h"
#include "vcl/core/SysUtils.h"
#include "vcl/core/Utf8.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>

struct TTRVSterownikZewnetrzny::Odpowiedz {
  qint64 w = 0;
  QJsonObject o;
};

namespace {

QString Q(const AnsiString& s) { return QString::fromStdString(s); }

AnsiString Tekst(const QJsonObject& o, const char* klucz) {
  const AnsiString t = o.value(QLatin1String(klucz)).toString().toStdString();
  return vcl::utf8::Length(t) > static_cast<size_t>(DlugoscTekstuSterownika) ? vcl::utf8::Left(t, DlugoscTekstuSterownika)
                                                                               : t;
}

int Liczba(const QJsonObject& o, const char* klucz, int domyslna = 0) {
  return o.value(QLatin1String(klucz)).toInt(domyslna);
}

[[noreturn]] void Blad(const std::string& gniazdo, const std::string& tekst) {
  throw Exception("Sterownik zewnętrzny (" + gniazdo + "): " + tekst);
}

// A number the driver answers as a whole one: JSON keeps 53 bits exactly.
qint64 CalkowitaOdpowiedzi(const QJsonValue& v, const std::string& gniazdo) {
  const double d = v.toDouble();
  if (!std::isfinite(d) || std::fabs(d) > 9007199254740992.0 || d != std::trunc(d))
    Blad(gniazdo, "niepoprawna liczba w odpowiedzi sterownika");
  return static_cast<qint64>(d);
}

// The folder of the socket belongs to this user and is closed to others.
void SprawdzKatalog(const std::string& gniazdo) {
  const std::string katalog = std::filesystem::path(gniazdo).parent_path().string();
  struct stat st {};
  if (katalog.empty() || ::stat(katalog.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    Blad(gniazdo, "brak folderu gniazda");
  if (st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
    Blad(gniazdo, "folder gniazda jest dostępny dla innych użytkowników");
}

// The program at the other end runs as this user.
void SprawdzRozmowce(QLocalSocket& s, const std::string& gniazdo) {
  struct ucred cred {};
  socklen_t dl = sizeof cred;
  if (::getsockopt(static_cast<int>(s.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &dl) != 0 ||
      cred.uid != ::getuid())
    Blad(gniazdo, "program sterownika działa jako inny użytkownik");
}

bool CzystaNazwa(const AnsiString& nazwa) {
  if (nazwa.empty() || nazwa == "." || nazwa == "..") return false;
  for (char c : nazwa)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
  return true;
}

}  // namespace

TTRVSterownikZewnetrzny::TTRVSterownikZewnetrzny(const AnsiString& gniazdo, int limitMs)
    : Limit(limitMs), gniazdo_(gniazdo) {
  SprawdzKatalog(gniazdo_);
  Opisz();
}

TTRVSterownikZewnetrzny::~TTRVSterownikZewnetrzny() {
  if (proces_) {
    proces_->kill();
    proces_->waitForFinished(2000);
  }
  if (!katalog_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(katalog_, ec);
  }
}

std::unique_ptr<TTRVSterownikZewnetrzny> TTRVSterownikZewnetrzny::Uruchom(const AnsiString& katalog,
                                                                         const AnsiString& nazwa,
                                                                         const std::vector<AnsiString>& argumenty,
                                                                         int limitMs) {
  if (!CzystaNazwa(nazwa)) Blad(nazwa, "niedozwolona nazwa programu");
  std::error_code ec;
  const auto folder = std::filesystem::canonical(std::filesystem::path(katalog), ec);
  if (ec) Blad(nazwa, "brak folderu programów sterowników");
  const auto program = std::filesystem::weakly_canonical(folder / nazwa, ec);
  if (ec || program.parent_path() != folder || !std::filesystem::is_regular_file(program))
    Blad(nazwa, "brak programu w folderze sterowników");

  // A private folder for the socket.
  std::string wzorzec = (std::filesystem::temp_directory_path() / "trvster-XXXXXX").string();
  if (!::mkdtemp(wzorzec.data())) Blad(nazwa, "nie można utworzyć folderu gniazda");
  ::chmod(wzorzec.c_str(), 0700);
  const std::string gniazdo = wzorzec + "/sterownik";

  auto proces = std::make_unique<QProcess>();
  QStringList args{"--gniazdo", Q(gniazdo)};
  for (const auto& a : argumenty) args << Q(a);
  proces->setProgram(QString::fromStdString(program.string()));
  proces->setArguments(args);
  proces->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  proces->start();
  if (!proces->waitForStarted(5000)) {
    std::filesystem::remove_all(wzorzec, ec);
    Blad(nazwa, "program sterownika nie wystartował");
  }
  // Wait until it listens. The socket file appears at bind, before the
  // program listens, so only an accepted connection says it is ready.
  auto slucha = [&gniazdo] {
    if (!std::filesystem::exists(gniazdo)) return false;
    QLocalSocket proba;
    proba.connectToServer(Q(gniazdo));
    const bool jest = proba.waitForConnected(1000);
    proba.abort();
    return jest;
  };
  QElapsedTimer zegar;
  zegar.start();
  while (!slucha() && zegar.elapsed() < 5000 && proces->state() == QProcess::Running) QThread::msleep(10);
  try {
    std::unique_ptr<TTRVSterownikZewnetrzny> s(new TTRVSterownikZewnetrzny(gniazdo, limitMs));
    s->proces_ = std::move(proces);
    s->katalog_ = wzorzec;
    return s;
  } catch (...) {
    proces->kill();
    proces->waitForFinished(2000);
    std::filesystem::remove_all(wzorzec, ec);
    throw;
  }
}

int TTRVSterownikZewnetrzny::NumerObiektu(TObject* obiekt) {
  if (!obiekt) return 0;
  auto [it, nowy] = numery_.emplace(obiekt, nastepnyNumer_);
  if (nowy) ++nastepnyNumer_;
  return it->second;
}

TTRVSterownikZewnetrzny::Odpowiedz TTRVSterownikZewnetrzny::Wywolaj(const char* funkcja, const QJsonArray& argumenty,
                                                                   TObject* wlasciciel) {
  std::lock_guard<std::mutex> blokada(mutex_);
  // Each call is one operation: its owner keeps only this call's messages.
  UsunKomunikaty(wlasciciel);
  QLocalSocket s;
  s.connectToServer(Q(gniazdo_));
  if (!s.waitForConnected(Limit)) Blad(gniazdo_, "brak połączenia");
  SprawdzRozmowce(s, gniazdo_);
  QJsonObject zadanie{{"f", QLatin1String(funkcja)}, {"a", argumenty}};
  s.write(QJsonDocument(zadanie).toJson(QJsonDocument::Compact) + "\n");
  QElapsedTimer zegar;
  zegar.start();
  while (s.bytesToWrite() > 0) {
    const int zostalo = Limit - static_cast<int>(zegar.elapsed());
    if (zostalo <= 0 || !s.waitForBytesWritten(zostalo)) Blad(gniazdo_, "sterownik nie przyjął żądania");
  }
  QByteArray linia;
  for (;;) {
    linia += s.read(MaksOdpowiedzi + 1 - linia.size());
    const int koniec = linia.indexOf('\n');
    if (koniec >= 0) {
      linia.truncate(koniec);
      break;
    }
    if (linia.size() > MaksOdpowiedzi) Blad(gniazdo_, "za długa odpowiedź sterownika");
    const int zostalo = Limit - static_cast<int>(zegar.elapsed());
    if (zostalo <= 0 || !s.waitForReadyRead(zostalo))
      Blad(gniazdo_, std::string("sterownik nie odpowiedział na ") + funkcja);
  }
  s.disconnectFromServer();
  QJsonParseError blad{};
  const QJsonDocument doc = QJsonDocument::fromJson(linia, &blad);
  if (blad.error != QJsonParseError::NoError || !doc.isObject()) Blad(gniazdo_, "niepoprawna odpowiedź sterownika");
  const QJsonObject o = doc.object();
  Odpowiedz wynik;
  wynik.w = CalkowitaOdpowiedzi(o.value("w"), gniazdo_);
  wynik.o = o.value("o").toObject();
  for (const auto& k : o.value("k").toArray()) {
    AnsiString t = k.toString().toStdString();
    if (vcl::utf8::Length(t) > static_cast<size_t>(DlugoscTekstuSterownika))
      t = vcl::utf8::Left(t, DlugoscTekstuSterownika);
    DodajKomunikat(wlasciciel, t);
  }
  return wynik;
}

int TTRVSterownikZewnetrzny::Wynik(const Odpowiedz& r) const {
  if (r.w < INT_MIN || r.w > INT_MAX) Blad(gniazdo_, "niepoprawna liczba w odpowiedzi sterownika");
  return static_cast<int>(r.w);
}

void TTRVSterownikZewnetrzny::Opisz() {
  const Odpowiedz r = Wywolaj("Opis", {}, nullptr);
  typ_ = Liczba(r.o, "typ");
  Nazwa = Tekst(r.o, "nazwa");
  NazwaKodowa = Tekst(r.o, "kod");
  KontekstBiblioteki = static_cast<TTRVUchwyt>(CalkowitaOdpowiedzi(r.o.value("kontekst"), gniazdo_));
  Okna->Clear();
  for (const auto& okno : r.o.value("okna").toArray()) {
    const AnsiString t = okno.toString().toStdString();
    Okna->Add(vcl::utf8::Left(t, DlugoscTekstuSterownika));
  }
  LiczbaStawek = Liczba(r.o, "liczbaStawek");
  const QJsonArray edi = r.o.value("edi").toArray();
  std::uint8_t* bajty[] = {&PrzerywalnaAnaliza, &PrzerywalnaKonwersja, &PrzerywalnaListaWyboru, &Rezerwa,
                           &ZawszeListaWyboru};
  for (int i = 0; i < 5 && i < edi.size(); ++i) *bajty[i] = static_cast<std::uint8_t>(edi[i].toInt());
  UstawFunkcje(r.o.value("funkcje").toArray());
}

void TTRVSterownikZewnetrzny::UstawFunkcje(const QJsonArray& funkcje) {
  auto ma = [&funkcje](const char* nazwa) { return funkcje.contains(QLatin1String(nazwa)); };
  auto tekst = [](const QJsonObject& o, const char* klucz) { return Tekst(o, klucz); };
  // Objects the driver is handed and the owner of their messages.
  auto nr = [this](TObject* o) { return NumerObiektu(o); };

  if (ma("Wlasciwosci"))
    TRVDLLWlasciwosci = [this, tekst](AnsiString& bufor, int n) {
      bufor = tekst(Wywolaj("Wlasciwosci", {n}, nullptr).o, "tekst");
    };
  if (ma("WlasciwosciUrzadzenia"))
    TRVDLLWlasciwosciUrzadzenia = [this, tekst, nr](TTRVUchwyt k, TObject* obj, AnsiString& bufor, int n) {
      bufor = tekst(Wywolaj("WlasciwosciUrzadzenia", {static_cast<qint64>(k), nr(obj), n}, obj).o, "tekst");
    };
  if (ma("Parametr"))
    TRVDLLParametr = [this, tekst](int konf, int n, AnsiString& nazwa, AnsiString& tytul, AnsiString& domyslna,
                                   AnsiString& minimum, AnsiString& maksimum, int& tag) {
      const Odpowiedz r = Wywolaj("Parametr", {konf, n}, nullptr);
      nazwa = tekst(r.o, "nazwa");
      tytul = tekst(r.o, "tytul");
      domyslna = tekst(r.o, "domyslna");
      minimum = tekst(r.o, "minimum");
      maksimum = tekst(r.o, "maksimum");
      tag = Liczba(r.o, "tag");
      return Wynik(r);
    };
  if (ma("TekstListyParametru"))
    TRVDLLTekstListyParametru = [this, tekst](const AnsiString& nazwa, int n, AnsiString& t) {
      const Odpowiedz r = Wywolaj("TekstListyParametru", {Q(nazwa), n}, nullptr);
      t = tekst(r.o, "tekst");
      return Wynik(r);
    };
  if (ma("SerKasJakSzukacParagonu"))
    TRVDLLSerKasJakSzukacParagonu = [this, nr](TTRVUchwyt k, TObject* obj, int& t, int& p, int& z) {
      const Odpowiedz r = Wywolaj("SerKasJakSzukacParagonu", {static_cast<qint64>(k), nr(obj), t, p, z}, obj);
      t = Liczba(r.o, "t", t);
      p = Liczba(r.o, "p", p);
      z = Liczba(r.o, "z", z);
      return Wynik(r);
    };
  if (ma("SerKasPokazOkno"))
    TRVDLLSerKasPokazOkno = [this, nr, tekst](TTRVUchwyt k, TObject* obj, int i, int edycja, int& liczba,
                                              AnsiString& bufor) {
      const Odpowiedz r = Wywolaj("SerKasPokazOkno", {static_cast<qint64>(k), nr(obj), i, edycja}, obj);
      liczba = Liczba(r.o, "liczba");
      bufor = tekst(r.o, "tekst");
      return Wynik(r);
    };
  if (ma("SerKasNazwaZasobuDzielonego"))
    TRVDLLSerKasNazwaZasobuDzielonego = [this, nr, tekst](TTRVUchwyt k, TObject* obj, AnsiString& bufor) {
      bufor = tekst(Wywolaj("SerKasNazwaZasobuDzielonego", {static_cast<qint64>(k), nr(obj)}, obj).o, "tekst");
    };
  if (ma("SerKasOperacja"))
    TRVDLLSerKasOperacja = [this, nr, tekst](TTRVUchwyt k, TObject* obj, RekordOperacjiSerKas* rekord,
                                             AnsiString& dane, int a, int b) {
      const Odpowiedz r = Wywolaj("SerKasOperacja",
                                  {static_cast<qint64>(k), nr(obj), rekord->Kod, Q(dane), a, b}, obj);
      rekord->Kod = Liczba(r.o, "kod", rekord->Kod);
      if (r.o.contains("dane")) dane = tekst(r.o, "dane");
      return Wynik(r);
    };
  if (ma("EdiPrzedEksportem"))
    TRVDLLEdiPrzedEksportem = [this, nr, tekst](TTRVUchwyt k, TObject* obj, AnsiString& nazwa, AnsiString& filtr,
                                                AnsiString& t, int& flaga) {
      const Odpowiedz r = Wywolaj("EdiPrzedEksportem", {static_cast<qint64>(k), nr(obj), Q(nazwa)}, obj);
      if (r.o.contains("nazwa")) nazwa = tekst(r.o, "nazwa");
      filtr = tekst(r.o, "filtr");
      t = tekst(r.o, "tekst");
      flaga = Liczba(r.o, "flaga");
      return Wynik(r);
    };
  if (ma("EdiEksportujDokument"))
    TRVDLLEdiEksportujDokument = [this, nr](TTRVUchwyt k, TObject* obj, const AnsiString& we, const AnsiString& wy) {
      return Wynik(Wywolaj("EdiEksportujDokument", {static_cast<qint64>(k), nr(obj), Q(we), Q(wy)}, obj));
    };
  if (ma("EdiUtworzListeWyboruImportu"))
    TRVDLLEdiUtworzListeWyboruImportu = [this, nr](TTRVUchwyt k, TObject* obj, const AnsiString& plik) {
      return Wynik(Wywolaj("EdiUtworzListeWyboruImportu", {static_cast<qint64>(k), nr(obj), Q(plik)}, obj));
    };
  if (ma("EdiImportujDokument"))
    TRVDLLEdiImportujDokument = [this, nr](TTRVUchwyt k, TObject* obj, const AnsiString& we, const AnsiString& zr) {
      return Wynik(Wywolaj("EdiImportujDokument", {static_cast<qint64>(k), nr(obj), Q(we), Q(zr)}, obj));
    };

  // Connections: the reply's number is the handle; its messages belong to
  // the object it was opened for.
  auto otworz = [this, nr](const char* f) {
    return [this, nr, f](TTRVUchwyt k, TObject* obj) {
      const TTRVUchwyt h = static_cast<TTRVUchwyt>(Wywolaj(f, {static_cast<qint64>(k), nr(obj)}, obj).w);
      if (h) wlascicielePolaczen_[h] = obj;
      return h;
    };
  };
  auto wlasciciel = [this](TTRVUchwyt h) {
    auto it = wlascicielePolaczen_.find(h);
    return it == wlascicielePolaczen_.end() ? nullptr : it->second;
  };
  auto zamknij = [this, wlasciciel](const char* f) {
    return [this, wlasciciel, f](TTRVUchwyt h) {
      Wywolaj(f, {static_cast<qint64>(h)}, wlasciciel(h));
      wlascicielePolaczen_.erase(h);
    };
  };
  auto zapytaj = [this, wlasciciel](const char* f) {
    return [this, wlasciciel, f](TTRVUchwyt h) {
      return Wynik(Wywolaj(f, {static_cast<qint64>(h)}, wlasciciel(h)));
    };
  };
  if (ma("DFOtworzSesje")) TRVDLLDFOtworzSesje = otworz("DFOtworzSesje");
  if (ma("DFZamknijSesje")) TRVDLLDFZamknijSesje = zamknij("DFZamknijSesje");
  if (ma("DFSciagnijStawki"))
    TRVDLLDFSciagnijStawki = [this, wlasciciel](TTRVUchwyt h, std::vector<int>& flagi,
                                                std::vector<std::int16_t>& stawki) {
      const Odpowiedz r =
          Wywolaj("DFSciagnijStawki", {static_cast<qint64>(h), static_cast<int>(flagi.size())}, wlasciciel(h));
      const QJsonArray f = r.o.value("flagi").toArray(), s = r.o.value("stawki").toArray();
      for (size_t i = 0; i < flagi.size() && static_cast<qsizetype>(i) < f.size(); ++i) flagi[i] = f[i].toInt();
      for (size_t i = 0; i < stawki.size() && static_cast<qsizetype>(i) < s.size(); ++i)
        stawki[i] = static_cast<std::int16_t>(CalkowitaZZakresu(
            s[i].toDouble(), TTRVRodzajLiczby::PunktyBazowe,
            "Stawka VAT " + IntToStr(static_cast<int>(i) + 1) + " drukarki fiskalnej"));
      return Wynik(r);
    };
  if (ma("WPKOtworzSesje")) TRVDLLWPKOtworzSesje = otworz("WPKOtworzSesje");
  if (ma("WPKZapytaj")) TRVDLLWPKZapytaj = zapytaj("WPKZapytaj");
  if (ma("WPKSprawdzOdpowiedz"))
    TRVDLLWPKSprawdzOdpowiedz = [this, wlasciciel, tekst](TTRVUchwyt h, long double& waga, AnsiString& kod) {
      const Odpowiedz r = Wywolaj("WPKSprawdzOdpowiedz", {static_cast<qint64>(h)}, wlasciciel(h));
      const AnsiString w = tekst(r.o, "waga");
      try {
        if (!w.empty()) waga = TxfTools::ParseDBField(w);
      } catch (const std::exception&) {
        Blad(gniazdo_, "niepoprawna waga w odpowiedzi sterownika");
      }
      // A reading may be below zero (the tare), never beyond a quantity;
      // it keeps every decimal the scale gives.
      if (!(std::fabs(waga) <= ZakresLiczby(TTRVRodzajLiczby::Ilosc).gorna))
        Blad(gniazdo_, "waga spoza zakresu w odpowiedzi sterownika");
      kod = tekst(r.o, "kod");
      return Wynik(r);
    };
  if (ma("WPKTrybJalowy")) TRVDLLWPKTrybJalowy = zapytaj("WPKTrybJalowy");
  if (ma("WPKZamknijSesje")) TRVDLLWPKZamknijSesje = zamknij("WPKZamknijSesje");
  if (ma("WSKZamknijSesje")) TRVDLLWSKZamknijSesje = zamknij("WSKZamknijSesje");
}
