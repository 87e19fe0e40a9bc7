-- Goods.

-- The goods catalogue. Zmiana: when the row last changed (the goods buffer
-- reads the rows changed since its previous read).
CREATE TABLE Towar (
  TowId INTEGER PRIMARY KEY,
  Nazwa TEXT COLLATE PL,
  Kod TEXT COLLATE PL,
  Aktywny INTEGER NOT NULL DEFAULT 1,
  Zmiana REAL
);
CREATE INDEX TowarZmiana ON Towar (Zmiana);
