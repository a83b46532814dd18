/*
 * Exercises shared ownership through Ref, ordering through SORT and sole ownership through
 * ALLOC_PTR. The ownership tests give each CountedChild a pointer to a local int that its
 * destructor increments, so deletions can still be read once the object is gone. That int is
 * declared before the pointers, because locals die in reverse order and the last deletion still
 * writes to it.
 */
#include <cstdint>
#include <typeinfo>

#include <gtest/gtest.h>

#include "ALLOC_PTR.h"
#include "Ref.h"
#include "SORT.h"

namespace {

struct Counted {
  explicit Counted(int* deleted) : m_Deleted(deleted) {}
  virtual ~Counted() = default;
  // Not owned; it must outlive the object.
  int* m_Deleted;
};

// Deleted through the base's virtual destructor.
struct CountedChild : Counted {
  using Counted::Counted;
  ~CountedChild() override { ++*m_Deleted; }
};

}  // namespace

DRAVENKOR_TYPE_NAME(Counted);

namespace {

TEST(Ref, LastOfSharedRefsDeletesTheObjectOnce) {
  int deleted = 0;
  {
    Ref<Counted> first(new CountedChild(&deleted));
    EXPECT_EQ(first.GetCount(), 1);
    // Heap-allocated so that the test picks when each share ends: the count goes 3, 2 after
    // deleting second, 1 after first.Release(), and deleting third destroys the object.
    auto* second = new Ref<Counted>(first);
    auto* third = new Ref<Counted>(*second);
    EXPECT_EQ(first.GetCount(), 3);
    EXPECT_EQ(third->Get(), first.Get());
    delete second;
    first.Release();
    EXPECT_TRUE(first.IsNull());
    EXPECT_EQ(first.GetCount(), 0);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(third->GetCount(), 1);
    delete third;
    EXPECT_EQ(deleted, 1);
  }
  EXPECT_EQ(deleted, 1);
}

TEST(Ref, NullRefHasNoCountAndDeletesNothing) {
  Ref<Counted> none(nullptr);
  Ref<Counted> copy(none);
  Ref<Counted> byDefault;
  EXPECT_TRUE(copy.IsNull());
  EXPECT_EQ(copy.GetCount(), 0);
  EXPECT_TRUE(byDefault == none);
  copy.Release();
  EXPECT_EQ(none.GetCount(), 0);
}

TEST(Ref, AssignmentReleasesTheOldObjectAndShares) {
  int deletedA = 0;
  int deletedB = 0;
  Ref<Counted> a(new CountedChild(&deletedA));
  Ref<Counted> b(new CountedChild(&deletedB));
  Ref<Counted> alsoB(b);
  // a was the sole owner of its object, so that one is deleted during the assignment, while b's
  // count rises from 2 to 3.
  a = b;
  EXPECT_EQ(deletedA, 1);
  EXPECT_EQ(b.GetCount(), 3);
  a = alsoB;  // the same object: nothing changes
  EXPECT_EQ(b.GetCount(), 3);
  Ref<Counted>& self = a;
  a = self;
  EXPECT_EQ(b.GetCount(), 3);
  a = Ref<Counted>();
  EXPECT_TRUE(a.IsNull());
  EXPECT_EQ(b.GetCount(), 2);
  EXPECT_EQ(deletedB, 0);
}

TEST(Ref, ComparesByObjectAddress) {
  int deleted = 0;
  Ref<Counted> x(new CountedChild(&deleted));
  Ref<Counted> y(new CountedChild(&deleted));
  Ref<Counted> sameAsX(x);
  // Allocation order does not determine address order, so the expected sign is computed. The
  // integers are compared because < on pointers to unrelated objects has no specified result.
  const bool xLower = reinterpret_cast<std::uintptr_t>(x.Get()) < reinterpret_cast<std::uintptr_t>(y.Get());
  EXPECT_EQ(x.Compare(y), xLower ? -1 : 1);
  EXPECT_EQ(y.Compare(x), xLower ? 1 : -1);
  EXPECT_EQ(x.Compare(sameAsX), 0);
  EXPECT_TRUE(x == sameAsX);
  EXPECT_FALSE(x == y);
  EXPECT_TRUE(x != y);

  const SORT<Ref<Counted>>& asSort = y;
  EXPECT_EQ(x.Compare(asSort), xLower ? -1 : 1);
  EXPECT_TRUE(asSort == y);
}

// Another kind of SORT of Ref: not a Ref, so the cast fails.
struct NotARef : SORT<Ref<Counted>> {
  int Compare(const Ref<Counted>&) const override { return 0; }
};

TEST(Ref, CompareWithAnotherSortOfRefIsABadCast) {
  Ref<Counted> r;
  NotARef other;
  EXPECT_THROW(r.Compare(static_cast<const SORT<Ref<Counted>>&>(other)), std::bad_cast);
}

// The keyword is part of the text: Counted is a struct, yet is expected as "class Counted", while
// int stands bare.
TEST(Ref, TypeNameNamesTheTarget) {
  EXPECT_EQ(TypeName<Ref<int>>::Get(), "class Ref<int>");
  EXPECT_EQ(TypeName<Ref<Counted>>::Get(), "class Ref<class Counted>");
}

struct Key : SORT<Key> {
  explicit Key(int k) : key(k) {}
  // Comparing instead of subtracting avoids overflow for keys far apart.
  int Compare(const Key& other) const override { return key < other.key ? -1 : (key > other.key ? 1 : 0); }
  int key;
};

TEST(Sort, EqualityAndOrderFollowCompare) {
  const Key one(1);
  const Key otherOne(1);
  const Key two(2);
  const SORT<Key>& asSort = one;
  EXPECT_TRUE(asSort == otherOne);
  EXPECT_FALSE(asSort == two);
  EXPECT_TRUE(one < two);
  EXPECT_FALSE(two < one);
  EXPECT_FALSE(one < otherOne);
}

TEST(AllocPtr, DeletesOnResetAndDestruction) {
  int deleted = 0;
  {
    SPTR::ALLOC_PTR<Counted> owner(new CountedChild(&deleted));
    EXPECT_FALSE(owner.IsEmpty());
    Counted* second = new CountedChild(&deleted);
    owner.Reset(second);
    EXPECT_EQ(deleted, 1);
    // Deleting here would leave owner with a dangling pointer and cause a second delete at the end
    // of the block.
    owner.Reset(second);  // the same object: kept
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(owner.Get(), second);
  }
  EXPECT_EQ(deleted, 2);
  SPTR::ALLOC_PTR<Counted> empty;
  empty.Reset();
  EXPECT_TRUE(empty.IsEmpty());
}

}  // namespace
