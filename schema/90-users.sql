-- Users' links to shops and the rights of the shops' users as the head
-- office received them.

-- A user's link to a shop (Typ 1: user Id works in shop SklepId). Links are
-- switched off (Aktywny 0) and on again, never deleted; Zmiana is the time
-- of the last write.
CREATE TABLE PowiazanieSklep (
  SklepId INTEGER NOT NULL,
  Id INTEGER NOT NULL,
  Typ INTEGER NOT NULL,
  Aktywny INTEGER NOT NULL DEFAULT 1,
  Zmiana REAL
);
CREATE INDEX PowiazanieSklepId ON PowiazanieSklep (Id, Typ);
CREATE INDEX PowiazanieSklepSklep ON PowiazanieSklep (SklepId, Typ);

-- The rights of a shop's user (SklepUzytkownik), one row per right.
CREATE TABLE SklepUprawnienie (
  SklepId INTEGER NOT NULL,
  SklepUzId INTEGER NOT NULL,
  Rodzaj INTEGER NOT NULL,
  PRIMARY KEY (SklepId, SklepUzId, Rodzaj)
);
