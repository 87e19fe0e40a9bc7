-- Code tables of the shared context.

-- The installation's own payment forms, codes from 5 up (codes 0 to 4 are
-- built into the programs). Read only by the programs.
CREATE TABLE FormaPlatnosci (
  FormaPlat INTEGER NOT NULL,
  Tekst TEXT COLLATE PL
);
