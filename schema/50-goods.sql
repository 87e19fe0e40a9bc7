-- Goods.

-- The goods catalogue. Zmiana: when the row last changed. NrZmiany: the
-- database's change counter (set by the database on every write, in commit
-- order); the goods buffer reads the rows changed since its previous read by
-- it.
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
  ArtId INTEGER,
  JMId INTEGER,
  KatId INTEGER,
  Producent INTEGER,
  Indeks2 TEXT COLLATE PL,
  Opis1 TEXT COLLATE PL,
  Opis2 TEXT COLLATE PL,
  Opis3 TEXT COLLATE PL,
  Opis4 TEXT COLLATE PL,
  Marza REAL,
  HurtRabat REAL,
  NocNarzut REAL,
  OpcjaMarzy INTEGER,
  OpcjaRabatu INTEGER,
  OpcjaNarzutu INTEGER,
  CenaDet REAL,
  CenaHurt REAL,
  CenaNoc REAL,
  CenaDod REAL,
  CenaOtwarta INTEGER,
  PoziomCen INTEGER,
  PrefPLU INTEGER,
  Stawka INTEGER,
  IleWZgrzewce REAL,
  IleWCalosci REAL,
  KodZgrzewki TEXT COLLATE PL,
  Waga INTEGER,
  Szerokosc INTEGER,
  Wysokosc INTEGER,
  Glebokosc INTEGER,
  BlokDostawcow INTEGER NOT NULL DEFAULT 0,
  BlokCenyZak INTEGER NOT NULL DEFAULT 0,
  BlokZmian INTEGER NOT NULL DEFAULT 0,
  Rezerwa1 TEXT COLLATE PL,
  Rezerwa2 TEXT COLLATE PL,
  SledzPartii INTEGER,
  NrDrukarki INTEGER,
  Akcyzowy INTEGER NOT NULL DEFAULT 0,
  Przeznaczenie INTEGER,
  UkrycNaKasie INTEGER NOT NULL DEFAULT 0,
  ZmianaIstotna REAL,
  ZmianaTylkoCen REAL,
  NrZmiany INTEGER,
  Wersja INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX TowarKod ON Towar (Kod);
CREATE INDEX TowarNrZmiany ON Towar (NrZmiany);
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
-- The default margin, wholesale discount and night surcharge of new goods,
-- each a fraction with its form (1 relative to the base price, 0 to the
-- resulting price).
CREATE TABLE Asort (
  AsId INTEGER PRIMARY KEY,
  Nazwa TEXT COLLATE PL,
  Marza REAL,
  OpcjaMarzy INTEGER,
  HurtRabat REAL,
  OpcjaRabatu INTEGER,
  NocNarzut REAL,
  OpcjaNarzutu INTEGER,
  Wersja INTEGER NOT NULL DEFAULT 0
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
  PrecyzjaWKodzie INTEGER,
  Wersja INTEGER NOT NULL DEFAULT 0
);

-- The returnable package linked to a goods item: how many items one package
-- holds, and whether the package is sold together with the item.
CREATE TABLE Powiazanie (
  TowId INTEGER NOT NULL PRIMARY KEY,
  OpakId INTEGER,
  IleWOpak REAL,
  Tandem INTEGER
);

-- Numbered texts of a goods item (Kolejnosc: the text's number; 10 and 11
-- the head office's control texts); KoniecLinii: a line break follows.
CREATE TABLE Notatki (
  TowId INTEGER NOT NULL,
  Kolejnosc INTEGER NOT NULL,
  Tekst TEXT COLLATE PL,
  KoniecLinii INTEGER,
  PRIMARY KEY (TowId, Kolejnosc)
);

-- Per shop and goods item: the head office's locks, the prices it imposes
-- on the shop and when the item last changed for the shop (in whole, or
-- only its prices).
CREATE TABLE SklepFlagi (
  SklepId INTEGER NOT NULL,
  TowId INTEGER NOT NULL,
  BlokDostawcow INTEGER NOT NULL DEFAULT 0,
  ZmianaIstotna REAL,
  ZmianaTylkoCen REAL,
  BlokCenyZak INTEGER NOT NULL DEFAULT 0,
  BlokCenSp INTEGER NOT NULL DEFAULT 0,
  BlokZmian INTEGER NOT NULL DEFAULT 0,
  Zmiana REAL,
  NarzCenaZak REAL,
  NarzCenaDet REAL,
  NarzCenaHurt REAL,
  NarzCenaDod REAL,
  NarzCenaNoc REAL,
  PRIMARY KEY (SklepId, TowId)
);
CREATE INDEX SklepFlagiTowar ON SklepFlagi (TowId);

-- The suppliers a shop may buy a blocked item from.
CREATE TABLE SklepNarzDost (
  SklepId INTEGER NOT NULL,
  TowId INTEGER NOT NULL,
  KontrId INTEGER NOT NULL,
  PRIMARY KEY (SklepId, TowId, KontrId)
);

-- The shops' own supplier rows as the head office received them: the
-- shop's goods item and the shop's contractor.
CREATE TABLE SklepDost (
  SklepId INTEGER NOT NULL,
  SklepTowId INTEGER NOT NULL,
  SklepKontrId INTEGER NOT NULL,
  CenaZak REAL,
  RabatOdWart REAL,
  PRIMARY KEY (SklepId, SklepTowId, SklepKontrId)
);

-- The values of a goods item's category parameters.
CREATE TABLE TowWartosc (
  TowId INTEGER NOT NULL,
  ParId INTEGER NOT NULL,
  Wartosc INTEGER,
  PRIMARY KEY (TowId, ParId)
);

-- One row per goods item and till: FlagaExp -1 never sent; KodWyslany the
-- code the till received; the change flags of prices and other data.
CREATE TABLE KasTow (
  TowId INTEGER NOT NULL,
  KasaId INTEGER NOT NULL,
  FlagaExp INTEGER,
  KodWyslany TEXT COLLATE PL,
  ZmianyCen INTEGER,
  ZmianyInne INTEGER,
  PRIMARY KEY (TowId, KasaId)
);
CREATE INDEX KasTowKod ON KasTow (KodWyslany);

-- Articles: models of goods sold in sizes (Towar.ArtId).
CREATE TABLE Artykul (
  ArtId INTEGER PRIMARY KEY,
  ArtNazwa TEXT COLLATE PL,
  Wersja INTEGER NOT NULL DEFAULT 0
);
