#pragma once
// TOwnedItems: a collection of one item class that belongs to an object (a
// control, a configuration set): it makes its items of that class and answers
// the object as its owner, which it keeps for its own work.
#include "vcl/core/Classes.h"

template <class Item, class Owner>
class TOwnedItems : public TCollection {
public:
  explicit TOwnedItems(Owner* owner)
      : TCollection([](TCollection* c) -> TCollectionItem* { return new Item(c); }), owner_(owner) {}
  TPersistent* GetOwner() const override { return owner_; }

protected:
  Owner* owner_;
};
