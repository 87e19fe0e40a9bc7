-- Warehouses and stock.

-- Warehouses: an id and a unique name.
CREATE TABLE Magazyn (
  MagId INTEGER PRIMARY KEY,
  Nazwa TEXT COLLATE PL NOT NULL UNIQUE,
  Wersja INTEGER NOT NULL DEFAULT 0
);

-- Small rows attached to records of other tables: Tabela names the kind
-- (1075: dated markers of a warehouse, Id = MagId, Typ = the date in the
-- compact form yyyymmddhhnnss), Id the record, Typ and Sciezka the values.
CREATE TABLE Zasob (
  Tabela INTEGER NOT NULL,
  Id INTEGER NOT NULL,
  Typ TEXT COLLATE PL,
  Sciezka TEXT COLLATE PL
);
CREATE INDEX ZasobRekord ON Zasob (Tabela, Id, Typ);

-- Units of measure: an id, a unique name and the precision of quantities in
-- the unit (the decimals, or the unit sold in halves or quarters).
CREATE TABLE JM (
  JMId INTEGER PRIMARY KEY,
  Nazwa TEXT COLLATE PL NOT NULL UNIQUE,
  Precyzja INTEGER,
  Wersja INTEGER NOT NULL DEFAULT 0
);

-- Warehouse lots: one portion of a goods item's stock in one warehouse with
-- its own purchase price, VAT rate (hundredths of a percent, -1 exempt),
-- delivery, lot number and expiry date. PMId numbers the lots of one goods
-- item. Status 1: the lot has quantity rows; 0: only its origin row is left.
CREATE TABLE PrtMag (
  TowId INTEGER NOT NULL,
  PMId INTEGER NOT NULL,
  MagId INTEGER,
  Status INTEGER NOT NULL DEFAULT 1,
  Data REAL,
  KolejnyWDniu INTEGER,
  NrPozycji INTEGER,
  KontrId INTEGER,
  NrDostawy TEXT COLLATE PL,
  NrPartii TEXT COLLATE PL,
  DataWazn REAL,
  CenaZak REAL,
  Stawka INTEGER,
  Dostarczono REAL,
  Pozostalo REAL,
  Zmiana REAL,
  PRIMARY KEY (TowId, PMId)
);
CREATE INDEX PrtMagMagazyn ON PrtMag (TowId, MagId, Status);

-- Free-text details of a lot, at most one per kind (TypDanych): 0 the mark
-- of a copied lot, 101..104 the free descriptions, 1101..1104 the source
-- delivery's date, number, line and delivered quantity.
CREATE TABLE SzczegPrtMag (
  TowId INTEGER NOT NULL,
  PMId INTEGER NOT NULL,
  TypDanych INTEGER NOT NULL,
  Tekst TEXT COLLATE PL,
  PRIMARY KEY (TowId, PMId, TypDanych)
);

-- Allocation rows: line Kolejnosc of document DokId on lot (TowId, PMId).
-- Znaczenie 0: a signed quantity; 1: the origin row of the lot (IloscPrt
-- NULL); 2: a quantity kept apart from stock; 3 and 4: the book and counted
-- lot states of a stocktaking.
CREATE TABLE RozPrtMag (
  TowId INTEGER NOT NULL,
  PMId INTEGER NOT NULL,
  Znaczenie INTEGER NOT NULL,
  DokId INTEGER NOT NULL,
  Kolejnosc INTEGER NOT NULL,
  IloscPrt REAL,
  Dzien REAL
);
CREATE INDEX RozPrtMagDokument ON RozPrtMag (DokId, Kolejnosc);
CREATE INDEX RozPrtMagPartia ON RozPrtMag (TowId, PMId);

-- The shops' replicas of their own lots and lot details, keyed by the
-- shop's ids; read only at the head office.
CREATE TABLE SklepPrtMag (
  SklepId INTEGER NOT NULL,
  SklepTowId INTEGER NOT NULL,
  PMId INTEGER NOT NULL,
  SklepMagId INTEGER,
  Status INTEGER,
  Data REAL,
  KolejnyWDniu INTEGER,
  NrPozycji INTEGER,
  SklepKontrId INTEGER,
  NrDostawy TEXT COLLATE PL,
  NrPartii TEXT COLLATE PL,
  DataWazn REAL,
  CenaZak REAL,
  Stawka INTEGER,
  Dostarczono REAL,
  Pozostalo REAL,
  Zmiana REAL,
  PRIMARY KEY (SklepId, SklepTowId, PMId)
);
CREATE TABLE SklepSzczegPrtMag (
  SklepId INTEGER NOT NULL,
  SklepTowId INTEGER NOT NULL,
  PMId INTEGER NOT NULL,
  TypDanych INTEGER NOT NULL,
  Tekst TEXT COLLATE PL,
  PRIMARY KEY (SklepId, SklepTowId, PMId, TypDanych)
);

-- The shops' replicas of their allocation rows, keyed by the shop's goods
-- and document ids.
CREATE TABLE SklepRozPrtMag (
  SklepId INTEGER NOT NULL,
  SklepTowId INTEGER NOT NULL,
  PMId INTEGER NOT NULL,
  Znaczenie INTEGER NOT NULL,
  SklepDokId INTEGER NOT NULL,
  Kolejnosc INTEGER NOT NULL,
  IloscPrt REAL,
  Dzien REAL
);
CREATE INDEX SklepRozPrtMagDokument ON SklepRozPrtMag (SklepId, SklepDokId, Kolejnosc);
