-- Goods.

-- The goods catalogue. Zmiana: when the row last changed (the goods buffer
-- reads the rows changed since its previous read).
CREATE TABLE Towar (
  TowId INTEGER PRIMARY KEY,
  Nazwa TEXT COLLATE PL,
  Kod TEXT COLLATE PL,
  Aktywny INTEGER NOT NULL DEFAULT 1,
  Zmiana REAL,
  Skrot TEXT COLLATE PL,
  TermWazn INTEGER,
  CenaEw REAL,
  ObslugaPartii INTEGER,
  CKU TEXT COLLATE PL,
  BlokCenSp INTEGER NOT NULL DEFAULT 0,
  AsId INTEGER,
  TypTowaru INTEGER NOT NULL DEFAULT 0,
  Indeks1 TEXT COLLATE PL,
  JMId INTEGER,
  ZmianaIstotna REAL
);
CREATE INDEX TowarKod ON Towar (Kod);
CREATE INDEX TowarZmiana ON Towar (Zmiana);
CREATE INDEX TowarSkrot ON Towar (Skrot);

-- The additional codes of a goods item, each with its own short name;
-- IleWKodzie: the quantity one scan of the code stands for.
CREATE TABLE KodDod (
  TowId INTEGER NOT NULL,
  Kod TEXT COLLATE PL,
  Skrot TEXT COLLATE PL,
  Kolejnosc INTEGER,
  PoziomCen INTEGER,
  PrefPLU INTEGER,
  IleWKodzie REAL,
  TypKodu INTEGER
);
CREATE INDEX KodDodKod ON KodDod (Kod);
CREATE INDEX KodDodTowar ON KodDod (TowId);
CREATE INDEX KodDodSkrot ON KodDod (Skrot);

-- Assortments: an id and a name. An assortment's parent is a Zasob row
-- (Tabela 1052, Id = AsId, Typ 'TREE_PARENT', Sciezka = the parent's AsId).
CREATE TABLE Asort (
  AsId INTEGER PRIMARY KEY,
  Nazwa TEXT COLLATE PL
);

-- Stock of each goods item in each warehouse: at most one row per pair.
CREATE TABLE Istw (
  TowId INTEGER NOT NULL,
  MagId INTEGER NOT NULL,
  StanMag REAL NOT NULL DEFAULT 0,
  BlokadaMag REAL NOT NULL DEFAULT 0,
  CenaMag REAL,
  StanMin REAL,
  StanMax REAL,
  PRIMARY KEY (TowId, MagId)
);

-- Weighed-barcode formats: a two-digit prefix, the constant part's length,
-- whether the variable part holds a value (1) or a quantity (0), the
-- sub-group digits and extra check digit (10 x G + E), the variable part's
-- decimals.
CREATE TABLE KodWazony (
  KWId INTEGER PRIMARY KEY,
  Prefix INTEGER,
  Nazwa TEXT COLLATE PL,
  CzescStala INTEGER,
  WartoscWKodzie INTEGER,
  DodKontrola INTEGER,
  PrecyzjaWKodzie INTEGER
);
