-- Document numbering: a counter and a number format per numbering type
-- (0..81), and a counter per numbering type and warehouse. Licznik holds the
-- last number issued. An empty NumDok format makes the user's text the
-- number; a NumMag format is used only where the NumDok one is empty.
CREATE TABLE NumDok (
  TypNumeru INTEGER PRIMARY KEY,
  Licznik INTEGER NOT NULL DEFAULT 0,
  Format TEXT COLLATE PL
);
CREATE TABLE NumMag (
  TypNumeru INTEGER NOT NULL,
  MagId INTEGER NOT NULL,
  Licznik INTEGER NOT NULL DEFAULT 0,
  Format TEXT COLLATE PL,
  PRIMARY KEY (TypNumeru, MagId)
);
