-- Documents: the document row, its satellites, its VAT breakdown, the
-- settlement links, and the shops' replicas that the head office receives.

-- One document. TypDok: the type 1..999, or 10000 + type for its flagged
-- variant. Zmiana: set by every write.
CREATE TABLE Dok (
  DokId INTEGER PRIMARY KEY,
  Zmiana REAL,
  UzId INTEGER,
  MagId INTEGER,
  Data REAL,
  KolejnyWDniu INTEGER,
  DataDod REAL,
  DataPom REAL,
  NrDok TEXT COLLATE PL,
  TypDok INTEGER,
  Aktywny INTEGER NOT NULL DEFAULT 1,
  Opcja1 INTEGER,
  Opcja2 INTEGER,
  Opcja3 INTEGER,
  Opcja4 INTEGER,
  CenyZakBrutto INTEGER,
  CenySpBrutto INTEGER,
  FormaPlat INTEGER,
  TerminPlat INTEGER,
  PoziomCen INTEGER,
  RabatProc REAL,
  Netto REAL,
  Podatek REAL,
  NettoUslugi REAL,
  PodatekUslugi REAL,
  NettoDet REAL,
  PodatekDet REAL,
  NettoDetUslugi REAL,
  PodatekDetUslugi REAL,
  NettoMag REAL,
  PodatekMag REAL,
  NettoMagUslugi REAL,
  PodatekMagUslugi REAL,
  Razem REAL,
  DoZaplaty REAL,
  Zaplacono REAL,
  Kwota1 REAL,
  Kwota2 REAL,
  Kwota3 REAL,
  Kwota4 REAL,
  Kwota5 REAL,
  Kwota6 REAL,
  Kwota7 REAL,
  Kwota8 REAL,
  Kwota9 REAL,
  Kwota10 REAL,
  Kwota11 REAL,
  Kwota12 REAL,
  Param1 INTEGER,
  Param2 INTEGER,
  Param3 INTEGER,
  Param4 INTEGER,
  Param5 INTEGER,
  Param6 INTEGER,
  EksportFK INTEGER,
  Wersja INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX DokData ON Dok (Data, KolejnyWDniu);
CREATE INDEX DokTypDok ON Dok (TypDok);

-- At most one till, contractor and predecessor per document.
CREATE TABLE DokKasa (
  DokId INTEGER PRIMARY KEY,
  KasaId INTEGER NOT NULL
);
CREATE TABLE DokKontr (
  DokId INTEGER PRIMARY KEY,
  KontrId INTEGER NOT NULL
);
CREATE INDEX DokKontrKontrahent ON DokKontr (KontrId);
CREATE TABLE Zaleznosc (
  DokId INTEGER PRIMARY KEY,
  PoprzedniDokId INTEGER NOT NULL
);
CREATE INDEX ZaleznoscPoprzedni ON Zaleznosc (PoprzedniDokId);

-- Texts of a document by meaning code 0..999.
CREATE TABLE TekstDok (
  DokId INTEGER NOT NULL,
  Znaczenie INTEGER NOT NULL,
  Tekst TEXT COLLATE PL,
  PRIMARY KEY (DokId, Znaczenie)
);

-- Totals per VAT rate (Stawka in hundredths of a percent, -1 exempt).
CREATE TABLE RozbicieDok (
  DokId INTEGER NOT NULL,
  Stawka INTEGER NOT NULL,
  Netto REAL,
  Podatek REAL,
  NettoDet REAL,
  PodatekDet REAL,
  PRIMARY KEY (DokId, Stawka)
);

-- Settlement links: document DokId settles RozliczanyDokId by Rozliczenie;
-- Kolejnosc 1..n in the settling document's order.
CREATE TABLE Rozlicza (
  DokId INTEGER NOT NULL,
  Kolejnosc INTEGER NOT NULL,
  RozliczanyDokId INTEGER NOT NULL,
  Rozliczenie REAL,
  PRIMARY KEY (DokId, Kolejnosc)
);
CREATE INDEX RozliczaRozliczany ON Rozlicza (RozliczanyDokId);

-- Replicas of the shops' documents, keyed by the shop and its own id. DokId:
-- the head-office document tied to the replica (NULL: none).
CREATE TABLE SklepDok (
  SklepId INTEGER NOT NULL,
  SklepDokId INTEGER NOT NULL,
  DokId INTEGER,
  Zmiana REAL,
  SklepUzId INTEGER,
  SklepMagId INTEGER,
  SklepKasaId INTEGER,
  SklepKontrId INTEGER,
  Data REAL,
  KolejnyWDniu INTEGER,
  DataDod REAL,
  DataPom REAL,
  NrDok TEXT COLLATE PL,
  TypDok INTEGER,
  Aktywny INTEGER NOT NULL DEFAULT 1,
  Opcja1 INTEGER,
  Opcja2 INTEGER,
  Opcja3 INTEGER,
  Opcja4 INTEGER,
  CenyZakBrutto INTEGER,
  CenySpBrutto INTEGER,
  FormaPlat INTEGER,
  TerminPlat INTEGER,
  PoziomCen INTEGER,
  RabatProc REAL,
  Netto REAL,
  Podatek REAL,
  NettoUslugi REAL,
  PodatekUslugi REAL,
  NettoDet REAL,
  PodatekDet REAL,
  NettoDetUslugi REAL,
  PodatekDetUslugi REAL,
  NettoMag REAL,
  PodatekMag REAL,
  NettoMagUslugi REAL,
  PodatekMagUslugi REAL,
  Razem REAL,
  DoZaplaty REAL,
  Zaplacono REAL,
  Kwota1 REAL,
  Kwota2 REAL,
  Kwota3 REAL,
  Kwota4 REAL,
  Kwota5 REAL,
  Kwota6 REAL,
  Kwota7 REAL,
  Kwota8 REAL,
  Kwota9 REAL,
  Kwota10 REAL,
  Kwota11 REAL,
  Kwota12 REAL,
  Param1 INTEGER,
  Param2 INTEGER,
  Param3 INTEGER,
  Param4 INTEGER,
  Param5 INTEGER,
  Param6 INTEGER,
  EksportFK INTEGER,
  CentrEksportFK INTEGER,
  PRIMARY KEY (SklepId, SklepDokId)
);
CREATE INDEX SklepDokDokument ON SklepDok (DokId);
CREATE TABLE SklepZaleznosc (
  SklepId INTEGER NOT NULL,
  SklepDokId INTEGER NOT NULL,
  PoprzedniSklepId INTEGER NOT NULL,
  PoprzedniSklepDokId INTEGER NOT NULL,
  PRIMARY KEY (SklepId, SklepDokId)
);
CREATE TABLE SklepTekstDok (
  SklepId INTEGER NOT NULL,
  SklepDokId INTEGER NOT NULL,
  Znaczenie INTEGER NOT NULL,
  Tekst TEXT COLLATE PL,
  PRIMARY KEY (SklepId, SklepDokId, Znaczenie)
);
CREATE TABLE SklepRozbicieDok (
  SklepId INTEGER NOT NULL,
  SklepDokId INTEGER NOT NULL,
  Stawka INTEGER NOT NULL,
  Netto REAL,
  Podatek REAL,
  NettoDet REAL,
  PodatekDet REAL,
  PRIMARY KEY (SklepId, SklepDokId, Stawka)
);
-- Settlement links between replicas of one shop's documents.
CREATE TABLE SklepRozlicza (
  SklepId INTEGER NOT NULL,
  SklepDokId INTEGER NOT NULL,
  Kolejnosc INTEGER NOT NULL,
  RozliczanySklepId INTEGER NOT NULL,
  RozliczanySklepDokId INTEGER NOT NULL,
  Rozliczenie REAL,
  PRIMARY KEY (SklepId, SklepDokId, Kolejnosc)
);

-- The lines of a document as far as the lists read them: the goods item of
-- each line (TypPoz the line's kind, NrPozycji the printed position number).
CREATE TABLE PozDok (
  DokId INTEGER NOT NULL,
  Kolejnosc INTEGER NOT NULL,
  NrPozycji INTEGER,
  TowId INTEGER,
  TypPoz INTEGER,
  Stawka INTEGER,
  CenaPoRab REAL,
  CenaDet REAL,
  IloscPlus REAL,
  IloscMinus REAL,
  PoziomCen INTEGER,
  Metoda INTEGER,
  CenaDomyslna REAL,
  CenaPrzedRab REAL,
  RabatProc REAL,
  Wartosc REAL,
  CenaMag REAL,
  TypTowaru INTEGER,
  IleWZgrzewce REAL,
  Netto REAL,
  Podatek REAL,
  NietypoweSortowanie INTEGER
);
CREATE INDEX PozDokDokument ON PozDok (DokId, Kolejnosc);
CREATE INDEX PozDokTowar ON PozDok (TowId);

-- What the shops replicate beside their documents: the lines, the goods
-- (TowId: the head office's item), users, tills and warehouses, each keyed
-- by the shop and its own id.
CREATE TABLE SklepPozDok (
  SklepId INTEGER NOT NULL,
  SklepDokId INTEGER NOT NULL,
  Kolejnosc INTEGER NOT NULL,
  SklepTowId INTEGER,
  NrPozycji INTEGER,
  TypPoz INTEGER,
  IloscPlus REAL,
  IloscMinus REAL,
  PoziomCen INTEGER,
  Metoda INTEGER,
  CenaDomyslna REAL,
  CenaPrzedRab REAL,
  RabatProc REAL,
  CenaPoRab REAL,
  Wartosc REAL,
  CenaDet REAL,
  CenaMag REAL,
  Stawka INTEGER,
  TypTowaru INTEGER,
  IleWZgrzewce REAL,
  Netto REAL,
  Podatek REAL,
  NietypoweSortowanie INTEGER,
  PRIMARY KEY (SklepId, SklepDokId, Kolejnosc)
);
CREATE TABLE SklepTowar (
  SklepId INTEGER NOT NULL,
  SklepTowId INTEGER NOT NULL,
  TowId INTEGER,
  TypTowaru INTEGER,
  PRIMARY KEY (SklepId, SklepTowId)
);
-- The stock a shop reports of its goods item.
CREATE TABLE SklepIstw (
  SklepId INTEGER NOT NULL,
  SklepTowId INTEGER NOT NULL,
  StanMag REAL
);
CREATE TABLE SklepUzytkownik (
  SklepId INTEGER NOT NULL,
  SklepUzId INTEGER NOT NULL,
  Identyfikator TEXT COLLATE PL,
  Nazwisko TEXT COLLATE PL,
  Aktywny INTEGER NOT NULL DEFAULT 1,
  NrKasjera INTEGER,
  KodKasjera TEXT COLLATE PL,
  PRIMARY KEY (SklepId, SklepUzId)
);
CREATE TABLE SklepKasa (
  SklepId INTEGER NOT NULL,
  SklepKasaId INTEGER NOT NULL,
  Numer INTEGER,
  Nazwa TEXT COLLATE PL,
  PRIMARY KEY (SklepId, SklepKasaId)
);
CREATE TABLE SklepMagazyn (
  SklepId INTEGER NOT NULL,
  SklepMagId INTEGER NOT NULL,
  Nazwa TEXT COLLATE PL,
  PRIMARY KEY (SklepId, SklepMagId)
);

-- Texts of document lines by meaning (Znaczenie), at most one per line and
-- meaning; the shops' replicas keyed by the shop's document.
CREATE TABLE TekstPoz (
  DokId INTEGER NOT NULL,
  Kolejnosc INTEGER NOT NULL,
  Znaczenie INTEGER NOT NULL,
  Tekst TEXT COLLATE PL,
  PRIMARY KEY (DokId, Kolejnosc, Znaczenie)
);
CREATE TABLE SklepTekstPoz (
  SklepId INTEGER NOT NULL,
  SklepDokId INTEGER NOT NULL,
  Kolejnosc INTEGER NOT NULL,
  Znaczenie INTEGER NOT NULL,
  Tekst TEXT COLLATE PL,
  PRIMARY KEY (SklepId, SklepDokId, Kolejnosc, Znaczenie)
);

-- Price rules applied to a document line.
CREATE TABLE RegulaPozDok (
  DokId INTEGER NOT NULL,
  Kolejnosc INTEGER NOT NULL
);
CREATE INDEX RegulaPozDokLinia ON RegulaPozDok (DokId, Kolejnosc);

-- The batch of a receipt line: its kind, two features, expiry date and the
-- quantity not yet settled.
CREATE TABLE Partia (
  DokId INTEGER NOT NULL,
  Kolejnosc INTEGER NOT NULL,
  TypPartii INTEGER,
  TowId INTEGER,
  Pozostalo REAL,
  Cecha1 TEXT COLLATE PL,
  Cecha2 TEXT COLLATE PL,
  DataWazn REAL,
  PRIMARY KEY (DokId, Kolejnosc)
);

-- Settlements of a line (RozDokId, RozKolejnosc) against receipt lines'
-- batches (PrtDokId, PrtKolejnosc).
CREATE TABLE RozliczeniePartii (
  RozDokId INTEGER NOT NULL,
  RozKolejnosc INTEGER NOT NULL,
  PrtDokId INTEGER NOT NULL,
  PrtKolejnosc INTEGER NOT NULL,
  Rozliczenie REAL
);
CREATE INDEX RozliczeniePartiiLinia ON RozliczeniePartii (RozDokId, RozKolejnosc);
CREATE INDEX RozliczeniePartiiPartia ON RozliczeniePartii (PrtDokId, PrtKolejnosc);
