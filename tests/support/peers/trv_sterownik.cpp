// trv_sterownik: a device driver program for tests. It listens at the
// socket given by --gniazdo and plays a driver of any kind from the JSON
// script given by --skrypt (the protocol is in devices/README.md):
//   typ, nazwa, kod, kontekst, okna, liczbaStawek, edi   its description
//   wlasciwosci {"nr": text}, wlasciwosciUrzadzenia {"nr": text}
//   parametry {"konfiguracja": [{rodzaj, nazwa, tytul, domyslna, minimum,
//              maksimum, tag, lista: [...]}]}
//   odpowiedzi {"Funkcja": [{w, o, k, milcz}, ...]}  answers in turn, the
//              last one repeated; "milcz": true stops answering for good
//   bezKonca N     Parametr answers kind N for every number and
//                  TekstListyParametru an item for every number: a driver
//                  whose lists never end
//   funkcje [...]  the entry points it offers (else derived from the above)
//   katalogEdi     the EDI role: before the scripted answer (1 when none)
//                  EdiEksportujDokument copies the internal file to the
//                  target, EdiUtworzListeWyboruImportu writes a "Dokument"
//                  line for every file of this folder (TypDok: typEdi,
//                  HZC_ZMIANA by default), EdiImportujDokument copies the
//                  chosen file to the internal one
// With --zapis FILE every request is appended to FILE, one a line.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMap>

namespace {

QJsonObject skrypt;
QString zapis;
QMap<QString, int> wywolania;
bool milczy = false;

QJsonArray Funkcje() {
  if (skrypt.contains("funkcje")) return skrypt.value("funkcje").toArray();
  QJsonArray f;
  if (skrypt.contains("wlasciwosci")) f << "Wlasciwosci";
  if (skrypt.contains("wlasciwosciUrzadzenia")) f << "WlasciwosciUrzadzenia";
  if (skrypt.contains("parametry") || skrypt.contains("bezKonca")) f << "Parametr" << "TekstListyParametru";
  for (const QString& k : skrypt.value("odpowiedzi").toObject().keys()) f << k;
  if (skrypt.contains("katalogEdi"))
    for (const char* k : {"EdiEksportujDokument", "EdiUtworzListeWyboruImportu", "EdiImportujDokument"})
      if (!f.contains(k)) f << k;
  return f;
}

QJsonObject Odpowiedz(const QString& f, const QJsonArray& a) {
  QJsonObject o;
  if (f == "Opis") {
    for (const char* k : {"typ", "nazwa", "kod", "kontekst", "okna", "liczbaStawek", "edi"})
      if (skrypt.contains(k)) o.insert(k, skrypt.value(k));
    o.insert("funkcje", Funkcje());
    return {{"w", 0}, {"o", o}};
  }
  if (f == "Wlasciwosci") {
    o.insert("tekst", skrypt.value("wlasciwosci").toObject().value(QString::number(a[0].toInt())));
    return {{"w", 0}, {"o", o}};
  }
  if (f == "WlasciwosciUrzadzenia") {
    o.insert("tekst", skrypt.value("wlasciwosciUrzadzenia").toObject().value(QString::number(a[2].toInt())));
    return {{"w", 0}, {"o", o}};
  }
  if (skrypt.contains("bezKonca") && (f == "Parametr" || f == "TekstListyParametru")) {
    const QString nr = QString::number(a[1].toInt());
    if (f == "TekstListyParametru") return {{"w", 1}, {"o", QJsonObject{{"tekst", "Pozycja " + nr}}}};
    return {{"w", skrypt.value("bezKonca").toInt()}, {"o", QJsonObject{{"nazwa", "P" + nr}, {"tytul", "P" + nr}}}};
  }
  if (f == "Parametr") {
    const QJsonArray p = skrypt.value("parametry").toObject().value(QString::number(a[0].toInt())).toArray();
    const int nr = a[1].toInt();
    if (nr < 0 || nr >= p.size()) return {{"w", 0}};
    const QJsonObject par = p[nr].toObject();
    for (const char* k : {"nazwa", "tytul", "domyslna", "minimum", "maksimum", "tag"})
      if (par.contains(k)) o.insert(k, par.value(k));
    return {{"w", par.value("rodzaj").toInt()}, {"o", o}};
  }
  if (f == "TekstListyParametru") {
    const QJsonObject konf = skrypt.value("parametry").toObject();
    for (const QString& k : konf.keys())
      for (const auto& p : konf.value(k).toArray()) {
        const QJsonObject par = p.toObject();
        if (par.value("nazwa").toString() != a[0].toString()) continue;
        const QJsonArray lista = par.value("lista").toArray();
        const int nr = a[1].toInt();
        if (nr < 0 || nr >= lista.size()) return {{"w", 0}};
        o.insert("tekst", lista[nr]);
        return {{"w", 1}, {"o", o}};
      }
    return {{"w", 0}};
  }
  if (skrypt.contains("katalogEdi")) {
    if (f == "EdiEksportujDokument" && !a[3].toString().isEmpty()) {
      QFile::remove(a[3].toString());
      QFile::copy(a[2].toString(), a[3].toString());
    } else if (f == "EdiUtworzListeWyboruImportu") {
      QFile lista(a[2].toString());
      if (lista.open(QIODevice::WriteOnly)) {
        const QDir katalog(skrypt.value("katalogEdi").toString());
        const QString typ = skrypt.value("typEdi").toString("HZC_ZMIANA");
        for (const QString& n : katalog.entryList(QDir::Files, QDir::Name))
          lista.write(("Dokument:NazwaZb{" + n + "}Sciezka{" + katalog.filePath(n) + "}TypDok{" + typ + "}\r\n")
                          .toLocal8Bit());
      }
    } else if (f == "EdiImportujDokument") {
      QFile::remove(a[2].toString());
      QFile::copy(a[3].toString(), a[2].toString());
    }
    if (!skrypt.value("odpowiedzi").toObject().contains(f) &&
        (f == "EdiEksportujDokument" || f == "EdiUtworzListeWyboruImportu" || f == "EdiImportujDokument"))
      return {{"w", 1}};
  }
  const QJsonArray kolejne = skrypt.value("odpowiedzi").toObject().value(f).toArray();
  if (kolejne.isEmpty()) return {{"w", 0}};
  const int i = wywolania[f]++;
  return kolejne[std::min<int>(i, kolejne.size() - 1)].toObject();
}

void Obsluz(QLocalSocket* s) {
  while (s->canReadLine()) {
    const QByteArray linia = s->readLine();
    if (!zapis.isEmpty()) {
      QFile plik(zapis);
      if (plik.open(QIODevice::Append)) plik.write(linia.endsWith('\n') ? linia : linia + "\n");
    }
    const QJsonObject z = QJsonDocument::fromJson(linia).object();
    QJsonObject r = Odpowiedz(z.value("f").toString(), z.value("a").toArray());
    if (r.value("milcz").toBool()) milczy = true;
    if (milczy) return;
    r.remove("milcz");
    s->write(QJsonDocument(r).toJson(QJsonDocument::Compact) + "\n");
    s->flush();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  QString gniazdo, plikSkryptu;
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--gniazdo") gniazdo = args[i + 1];
    if (args[i] == "--skrypt") plikSkryptu = args[i + 1];
    if (args[i] == "--zapis") zapis = args[i + 1];
  }
  QFile plik(plikSkryptu);
  if (!plikSkryptu.isEmpty() && plik.open(QIODevice::ReadOnly)) skrypt = QJsonDocument::fromJson(plik.readAll()).object();
  QLocalServer serwer;
  serwer.setSocketOptions(QLocalServer::UserAccessOption);
  if (gniazdo.isEmpty() || !serwer.listen(gniazdo)) return 2;
  QObject::connect(&serwer, &QLocalServer::newConnection, [&serwer] {
    while (QLocalSocket* s = serwer.nextPendingConnection()) {
      QObject::connect(s, &QLocalSocket::readyRead, [s] { Obsluz(s); });
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      Obsluz(s);
    }
  });
  return app.exec();
}
