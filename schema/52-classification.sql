-- Goods classification: descriptive parameters with their list values,
-- categories with their parameters in order and the default value of each,
-- and saved goods filters with their conditions. Ids given by the database
-- are never reused, so rows keyed by an old id reach no new record.

-- A parameter: TypPar 0 a list of numbered texts, any other value an
-- integer range WartMin..WartMax.
CREATE TABLE Parametr (
  ParId INTEGER PRIMARY KEY AUTOINCREMENT,
  Nazwa TEXT COLLATE PL,
  TypPar INTEGER NOT NULL DEFAULT 0,
  WartMin INTEGER NOT NULL DEFAULT 0,
  WartMax INTEGER NOT NULL DEFAULT 0,
  Wersja INTEGER NOT NULL DEFAULT 0
);

-- The values of a list parameter: the number goods store, the position in
-- the list (1..n) and the text shown.
CREATE TABLE ParWartosc (
  ParId INTEGER NOT NULL,
  Wartosc INTEGER NOT NULL,
  KolejnoscListy INTEGER,
  Tekst TEXT COLLATE PL,
  PRIMARY KEY (ParId, Wartosc)
);

CREATE TABLE Kategoria (
  KatId INTEGER PRIMARY KEY AUTOINCREMENT,
  Nazwa TEXT COLLATE PL,
  Wersja INTEGER NOT NULL DEFAULT 0
);

-- A category's parameters in order (1, 2, ...) with its default value.
CREATE TABLE KatParam (
  KatId INTEGER NOT NULL,
  ParId INTEGER NOT NULL,
  Kolejnosc INTEGER,
  WartDom INTEGER,
  PRIMARY KEY (KatId, ParId)
);
CREATE INDEX KatParamParametr ON KatParam (ParId);

-- A saved goods filter and its conditions, one row per accepted value (a
-- range: its lower and upper bound).
CREATE TABLE GrupaTow (
  GrId INTEGER PRIMARY KEY AUTOINCREMENT,
  Nazwa TEXT COLLATE PL,
  Opis TEXT COLLATE PL,
  Wersja INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE GrWartosc (
  GrId INTEGER NOT NULL,
  ParId INTEGER NOT NULL,
  Wartosc INTEGER
);
CREATE INDEX GrWartoscGrupa ON GrWartosc (GrId);

-- A document pattern: 0 a recipe, 1 a move pattern (Param1: the loss percent
-- of the retail price). WzId is never reused.
CREATE TABLE Wzorzec (
  WzId INTEGER PRIMARY KEY AUTOINCREMENT,
  TypWzorca INTEGER,
  Nazwa TEXT COLLATE PL,
  Param1 INTEGER,
  Param2 INTEGER,
  Wersja INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX WzorzecNazwa ON Wzorzec (Nazwa);

-- A pattern's lines in order 1..n.
CREATE TABLE PozWz (
  WzId INTEGER NOT NULL,
  Kolejnosc INTEGER,
  TowId INTEGER,
  IloscPlus REAL,
  IloscMinus REAL
);
CREATE INDEX PozWzWzorzec ON PozWz (WzId, Kolejnosc);
CREATE INDEX PozWzTowar ON PozWz (TowId);
