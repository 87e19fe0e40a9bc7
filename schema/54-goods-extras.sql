-- Goods catalogue extras.

-- A component of a gastronomy set's pattern: TowIdWzorca the set goods item
-- (NULL: none), Kolejnosc its position from 0, Cena the gross price of one
-- unit. A removed component stays with Aktywny 0.
CREATE TABLE SkladnikWzorca (
  SkWzId INTEGER PRIMARY KEY AUTOINCREMENT,
  TowIdWzorca INTEGER,
  Nazwa TEXT COLLATE PL,
  Kolejnosc INTEGER,
  Ilosc REAL,
  Cena REAL,
  Obowiazkowy INTEGER NOT NULL DEFAULT 1,
  Aktywny INTEGER NOT NULL DEFAULT 1,
  Zmiana REAL
);
CREATE INDEX SkladnikWzorcaTowaru ON SkladnikWzorca (TowIdWzorca);

-- The goods that may fill a component, in order (Kolejnosc from 0);
-- Domyslny 1 marks the default one, else NULL.
CREATE TABLE TowarSkladnika (
  SkWzId INTEGER NOT NULL,
  TowId INTEGER NOT NULL,
  Kolejnosc INTEGER,
  Domyslny INTEGER
);
CREATE INDEX TowarSkladnikaSkladnika ON TowarSkladnika (SkWzId);
