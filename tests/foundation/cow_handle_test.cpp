/*
 * Checks the reference counting and copy-on-write of zvkCowHandle through two small handle types.
 * Copies of a handle share one block. Reads go through GetBlock, while changes go through Detach,
 * which first clones a block that others share. The blocks count themselves in a global that the
 * fixture zeroes before each test and expects to be zero afterwards, so a leaked block or one
 * deleted twice shows up.
 */
#include "foundation/cow_handle.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

int blocksAlive = 0;
// Raised by NumbersBlock::Clone only; cloning a NodeBlock does not count here.
int clonesMade = 0;

struct NumbersBlock : zvkSharedData {
    NumbersBlock() { ++blocksAlive; }
    // Clones are made through this constructor, so it must count as well, or their destructors
    // would push blocksAlive below zero.
    NumbersBlock(const NumbersBlock& other) : zvkSharedData(other), numbers(other.numbers) { ++blocksAlive; }
    ~NumbersBlock() override { --blocksAlive; }
    NumbersBlock* Clone() const override
    {
        ++clonesMade;
        return new NumbersBlock(*this);
    }
    std::vector<int> numbers;
};

class Numbers : public zvkCowHandle<NumbersBlock> {
public:
    Numbers() = default;
    static Numbers MakeNull() { return Numbers(nullptr); }
    void Append(int n) { Detach()->numbers.push_back(n); }
    // A null handle has no block, so it reads as an empty vector, and Count gives 0 for it.
    std::vector<int> Get() const { return GetBlock() ? GetBlock()->numbers : std::vector<int>{}; }
    int Count() const { return GetBlock() ? GetBlock()->GetReferenceCount() : 0; }
    // Goes without Detach, as cloning a shared block just to discard the clone would be wasted.
    void Reset() { Replace(new NumbersBlock); }

private:
    explicit Numbers(std::nullptr_t) : zvkCowHandle(nullptr) { }
};

// A block that holds a handle of its own type, as a frame holds sub-frames.
class Node;
struct NodeBlock : zvkSharedData {
    NodeBlock();
    NodeBlock(const NodeBlock& other);
    ~NodeBlock() override;
    NodeBlock* Clone() const override;
    int value = 0;
    // Node is incomplete here, which std::vector allows for a member. The constructors and the
    // destructor need the full type and so are defined after Node.
    std::vector<Node> child; // empty or one
};

class Node : public zvkCowHandle<NodeBlock> {
public:
    Node& Child()
    {
        // Detach must come first: adding a child, or handing out a reference to change it by,
        // would otherwise alter a block that other handles share.
        NodeBlock* block = Detach();
        if (block->child.empty())
            block->child.emplace_back();
        return block->child.front();
    }
    int value() const { return GetBlock()->value; }
};

NodeBlock::NodeBlock()
{
    ++blocksAlive;
}
// Copies the child's handle, not its block, so a clone shares the subtree until one side changes
// it.
NodeBlock::NodeBlock(const NodeBlock& other) : zvkSharedData(other), value(other.value), child(other.child)
{
    ++blocksAlive;
}
NodeBlock::~NodeBlock()
{
    --blocksAlive;
}
NodeBlock* NodeBlock::Clone() const
{
    return new NodeBlock(*this);
}

class CowHandle : public testing::Test {
protected:
    void SetUp() override { blocksAlive = clonesMade = 0; }
    void TearDown() override { EXPECT_EQ(blocksAlive, 0); }
};

} // namespace

TEST_F(CowHandle, ChangingACopyLeavesTheSourceUntouched)
{
    Numbers source;
    source.Append(1);
    Numbers copy = source;
    EXPECT_EQ(copy.GetBlock(), source.GetBlock());
    EXPECT_EQ(source.Count(), 2);

    copy.Append(2);
    EXPECT_EQ(source.Get(), std::vector<int>{1});
    EXPECT_EQ(copy.Get(), (std::vector<int>{1, 2}));
    EXPECT_NE(copy.GetBlock(), source.GetBlock());
    EXPECT_EQ(source.Count(), 1);
    EXPECT_EQ(copy.Count(), 1);
    EXPECT_EQ(clonesMade, 1);
}

TEST_F(CowHandle, TheOnlyHolderChangesInPlace)
{
    Numbers only;
    const NumbersBlock* block = only.GetBlock();
    only.Append(5);
    only.Append(6);
    EXPECT_EQ(only.GetBlock(), block);
    EXPECT_EQ(clonesMade, 0);
}

TEST_F(CowHandle, NullHandlesStayNullUntilChanged)
{
    Numbers null = Numbers::MakeNull();
    Numbers copy = null;
    EXPECT_EQ(null.GetBlock(), nullptr);
    EXPECT_EQ(copy.GetBlock(), nullptr);
    EXPECT_EQ(blocksAlive, 0);
    // Detach gives a null handle a new block. The other handle stays null, as there was no block
    // to share.
    copy.Append(3);
    EXPECT_EQ(copy.Get(), std::vector<int>{3});
    EXPECT_EQ(copy.Count(), 1);
    EXPECT_EQ(null.GetBlock(), nullptr);
}

TEST_F(CowHandle, AssignmentKeepsCountsRight)
{
    Numbers h, g;
    // The count is 1 here, so releasing the block before taking it again would delete it.
    h = std::as_const(h); // itself
    EXPECT_EQ(h.Count(), 1);
    g = h;
    EXPECT_EQ(h.Count(), 2);
    g = h; // already sharing
    EXPECT_EQ(h.Count(), 2);
    EXPECT_EQ(blocksAlive, 1);
    g = Numbers::MakeNull();
    EXPECT_EQ(h.Count(), 1);
    EXPECT_EQ(g.GetBlock(), nullptr);
}

TEST_F(CowHandle, ReleasingTheLastHolderDeletesOnce)
{
    {
        Numbers a;
        {
            Numbers b = a;
            Numbers c = b;
            EXPECT_EQ(a.Count(), 3);
        }
        EXPECT_EQ(a.Count(), 1);
        EXPECT_EQ(blocksAlive, 1);
    }
    EXPECT_EQ(blocksAlive, 0);
}

TEST_F(CowHandle, ReplaceReleasesTheOldBlockWithoutChangingIt)
{
    Numbers a;
    a.Append(1);
    Numbers b = a;
    b.Reset();
    EXPECT_EQ(a.Get(), std::vector<int>{1});
    EXPECT_TRUE(b.Get().empty());
    EXPECT_EQ(a.Count(), 1);
}

TEST_F(CowHandle, ReleaseOfAnUnheldBlockDeletesIt)
{
    zvkSharedData* block = new NumbersBlock;
    // No handle holds the block, so Release deletes it, sets the pointer to null and returns 0. A
    // null pointer is accepted and gives 0 too.
    EXPECT_EQ(zvkSharedData::Release(block), 0);
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(zvkSharedData::Release(block), 0);
}

TEST_F(CowHandle, AssigningAHandleHeldInsideTheOwnBlock)
{
    // Walking down a tree: the own block, which holds the other handle, is
    // released only after the other block is taken.
    Node node;
    node.Child().Detach()->value = 7;
    ASSERT_EQ(blocksAlive, 2);
    // Of the two blocks, the old parent goes and the child's block, with the value 7, remains with
    // a single holder.
    node = node.Child();
    EXPECT_EQ(node.value(), 7);
    EXPECT_EQ(node.GetBlock()->GetReferenceCount(), 1);
    EXPECT_EQ(blocksAlive, 1);
}
