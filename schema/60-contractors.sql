-- Contractors and shops.

-- Countries.
CREATE TABLE Kraj (
  KrajId INTEGER PRIMARY KEY,
  WalId INTEGER,
  Kod TEXT COLLATE PL NOT NULL,
  Nazwa TEXT COLLATE PL NOT NULL,
  Wersja INTEGER NOT NULL DEFAULT 0
);
-- The VAT rates valid in a country (hundredths of a percent, -1 exempt).
CREATE TABLE KrajStawka (
  KrajId INTEGER NOT NULL,
  Stawka INTEGER NOT NULL
);
CREATE INDEX KrajStawkaKraj ON KrajStawka (KrajId);
-- Goods data per country.
CREATE TABLE TowKraj (
  KrajId INTEGER NOT NULL,
  TowId INTEGER NOT NULL
);
CREATE INDEX TowKrajKraj ON TowKraj (KrajId);

-- Contractors: suppliers, customers, producers, loyalty-card customers and
-- the shops of the chain (these with a Sklep row). Contractors are
-- deactivated, never deleted. Rezerwa1 and Rezerwa2 hold keyword texts of
-- options. Zmiana: when the row last changed (shops import the changes).
-- CentrKontrId: in a chain's shop, the head office's contractor this one
-- stands for (NULL: a local contractor).
CREATE TABLE Kontrahent (
  KontrId INTEGER PRIMARY KEY,
  AkwId INTEGER,
  Nazwa TEXT COLLATE PL NOT NULL DEFAULT '',
  NaPrzelewie1 TEXT COLLATE PL,
  NaPrzelewie2 TEXT COLLATE PL,
  Skrot TEXT COLLATE PL,
  Ulica TEXT COLLATE PL,
  Kod TEXT COLLATE PL,
  Miasto TEXT COLLATE PL,
  Telefon TEXT COLLATE PL,
  Fax TEXT COLLATE PL,
  EMail TEXT COLLATE PL,
  Bank TEXT COLLATE PL,
  Konto TEXT COLLATE PL,
  NIP TEXT COLLATE PL,
  Staly INTEGER NOT NULL DEFAULT 1,
  Dostawca INTEGER NOT NULL DEFAULT 0,
  RabatDost REAL,
  FormaPlatDost INTEGER,
  TermPlatDost INTEGER,
  CzasRealZam INTEGER,
  Producent INTEGER NOT NULL DEFAULT 0,
  Odbiorca INTEGER NOT NULL DEFAULT 0,
  RabatOdb REAL,
  FormaPlatOdb INTEGER,
  TermPlatOdb INTEGER,
  MaxKredyt REAL,
  MaxPoTermPlat INTEGER,
  KodKarty TEXT COLLATE PL,
  KartaAktywna INTEGER NOT NULL DEFAULT 1,
  TermWaznKarty REAL,
  PoziomRabatu INTEGER,
  NrAnalityki TEXT COLLATE PL,
  KodKontr TEXT COLLATE PL,
  ZakPracChron INTEGER NOT NULL DEFAULT 0,
  Aktywny INTEGER NOT NULL DEFAULT 1,
  Rezerwa1 TEXT COLLATE PL,
  Rezerwa2 TEXT COLLATE PL,
  IndeksCentr TEXT COLLATE PL,
  Zmiana REAL,
  CentrKontrId INTEGER,
  Wersja INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX KontrahentKodKarty ON Kontrahent (KodKarty);
CREATE INDEX KontrahentZmiana ON Kontrahent (Zmiana);

-- A shop of the chain: its contractor's id, its number in the chain, the
-- serial number of its database, the state of imports from it and exports
-- to it, its warehouse, role (0 own, 1 franchise, 2 central warehouse) and
-- country.
CREATE TABLE Sklep (
  SklepId INTEGER PRIMARY KEY REFERENCES Kontrahent (KontrId),
  NrSklepu INTEGER NOT NULL,
  NrSeryjny TEXT COLLATE PL,
  OstImport REAL,
  WymImport REAL,
  DataBO REAL,
  KolejnyWDniuBO INTEGER,
  PelnyImport INTEGER,
  OstEksport REAL,
  PotwEksport REAL,
  MagId INTEGER,
  Rola INTEGER,
  KrajId INTEGER REFERENCES Kraj (KrajId)
);
CREATE INDEX SklepNrSklepu ON Sklep (NrSklepu);

-- The numbered texts of a contractor, at most one per code: 1 to 9999 free
-- texts (10 the head-office control status), 10000 to 19999 the loyalty
-- card's history.
CREATE TABLE KontrOpis (
  KontrId INTEGER NOT NULL,
  Znaczenie INTEGER NOT NULL,
  Tekst TEXT COLLATE PL,
  PRIMARY KEY (KontrId, Znaczenie)
);

-- The contact persons of a contractor.
CREATE TABLE Osoba (
  OsobaId INTEGER PRIMARY KEY,
  KontrId INTEGER NOT NULL,
  Nazwisko TEXT COLLATE PL
);
CREATE INDEX OsobaKontrahent ON Osoba (KontrId);

-- The shops' own contractors as the head office received them: the sending
-- shop, the contractor's id in that shop, the head office's contractor it
-- stands for (KontrId) and the shop's columns of the contractor (Sklep: it
-- is a shop of the chain).
CREATE TABLE SklepKontr (
  SklepId INTEGER NOT NULL,
  SklepKontrId INTEGER NOT NULL,
  KontrId INTEGER,
  Sklep INTEGER NOT NULL DEFAULT 0,
  AkwId INTEGER,
  Nazwa TEXT COLLATE PL,
  NaPrzelewie1 TEXT COLLATE PL,
  NaPrzelewie2 TEXT COLLATE PL,
  Skrot TEXT COLLATE PL,
  Ulica TEXT COLLATE PL,
  Kod TEXT COLLATE PL,
  Miasto TEXT COLLATE PL,
  Telefon TEXT COLLATE PL,
  Fax TEXT COLLATE PL,
  EMail TEXT COLLATE PL,
  Bank TEXT COLLATE PL,
  Konto TEXT COLLATE PL,
  NIP TEXT COLLATE PL,
  Staly INTEGER,
  Dostawca INTEGER,
  RabatDost REAL,
  FormaPlatDost INTEGER,
  TermPlatDost INTEGER,
  CzasRealZam INTEGER,
  Producent INTEGER,
  Odbiorca INTEGER,
  RabatOdb REAL,
  FormaPlatOdb INTEGER,
  TermPlatOdb INTEGER,
  MaxKredyt REAL,
  MaxPoTermPlat INTEGER,
  KodKarty TEXT COLLATE PL,
  KartaAktywna INTEGER,
  TermWaznKarty REAL,
  PoziomRabatu INTEGER,
  NrAnalityki TEXT COLLATE PL,
  KodKontr TEXT COLLATE PL,
  ZakPracChron INTEGER,
  Aktywny INTEGER,
  Rezerwa1 TEXT COLLATE PL,
  Rezerwa2 TEXT COLLATE PL,
  IndeksCentr TEXT COLLATE PL,
  Zmiana REAL,
  PRIMARY KEY (SklepId, SklepKontrId)
);
CREATE INDEX SklepKontrKontrahent ON SklepKontr (KontrId);

-- The numbered texts of the shops' own contractor copies.
CREATE TABLE SklepKontrOpis (
  SklepId INTEGER NOT NULL,
  SklepKontrId INTEGER NOT NULL,
  Znaczenie INTEGER NOT NULL,
  Tekst TEXT COLLATE PL,
  PRIMARY KEY (SklepId, SklepKontrId, Znaczenie)
);

-- The goods a supplier delivers: the supplier's purchase price and discount
-- of the item, and Narzucany set for a supplier the head office gave.
CREATE TABLE Dostawca (
  KontrId INTEGER NOT NULL,
  TowId INTEGER NOT NULL,
  CenaZak REAL,
  RabatOdWart REAL,
  Narzucany INTEGER,
  PRIMARY KEY (KontrId, TowId)
);
CREATE INDEX DostawcaTowar ON Dostawca (TowId);

-- Contractor parameters: named attributes with a closed list of values;
-- Wymagany is the parameter's kind (0 the shop parameters).
CREATE TABLE KthParam (
  KthParId INTEGER PRIMARY KEY,
  Kolejnosc INTEGER NOT NULL DEFAULT 0,
  Nazwa TEXT COLLATE PL NOT NULL,
  Wymagany INTEGER NOT NULL DEFAULT 0,
  KPWDomyslnaId INTEGER,
  Wersja INTEGER NOT NULL DEFAULT 0
);

-- The values of a parameter in their order.
CREATE TABLE KthParWartosc (
  KPWId INTEGER PRIMARY KEY,
  KthParId INTEGER NOT NULL,
  Kolejnosc INTEGER NOT NULL DEFAULT 0,
  Tekst TEXT COLLATE PL NOT NULL
);
CREATE INDEX KthParWartoscParametr ON KthParWartosc (KthParId);

-- The parameter values a contractor carries, at most one per parameter.
CREATE TABLE KthWartosc (
  KontrId INTEGER NOT NULL,
  KPWId INTEGER NOT NULL,
  PRIMARY KEY (KontrId, KPWId)
);
CREATE INDEX KthWartoscWartosc ON KthWartosc (KPWId);

-- A shop whose documents, contractors or goods were imported keeps its Sklep
-- row, as the server's keys keep it.
CREATE TRIGGER SklepZImportami BEFORE DELETE ON Sklep
WHEN EXISTS (SELECT 1 FROM SklepDok WHERE SklepId = OLD.SklepId)
  OR EXISTS (SELECT 1 FROM SklepKontr WHERE SklepId = OLD.SklepId)
  OR EXISTS (SELECT 1 FROM SklepTowar WHERE SklepId = OLD.SklepId)
BEGIN
  SELECT RAISE(ABORT, 'Sklep ma zaimportowane dane');
END;
