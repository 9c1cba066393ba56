/*
 * Tests the descriptor repairs and the reading in pieces on bytes built in memory, without a
 * database. The Descriptor builder puts values at the offsets that the header under test defines,
 * and its calls chain so that one line shapes a case. A repair then works on the bytes directly,
 * while the reader gets them through a callback that stands for the source of the pieces.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "tools/catfixup/packed_descriptor.h"

namespace vyr::catfixup {
namespace {

// A descriptor of `size` bytes, its first word its length.
class Descriptor {
 public:
  explicit Descriptor(size_t size) : bytes(size) { put<uint32_t>(kLengthOffset, size); }

  template <typename T>
  Descriptor& put(size_t offset, T value) {
    // Copying bytes allows offsets that are not aligned for T. The offset is not checked, so the
    // value must fit within bytes.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return *this;
  }
  template <typename T>
  T at(size_t offset) const {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  }

  // An index entry at `offset`, with its parts or a logical name of `nameLength`.
  Descriptor& entry(size_t offset, int16_t flag, uint16_t partA, uint16_t partB,
                    uint32_t nameOffset = 0, int8_t nameLength = 0) {
    put(offset + kPartAOffset, partA).put(offset + kPartBOffset, partB);
    put(offset + kIndexFlagOffset, flag).put(offset + kLogicalNameOffset, nameOffset);
    // A name offset of 0 means no logical name. One beyond the buffer is stored but its length
    // byte is not written, so a case can point outside without the test itself writing there.
    if (nameOffset && offset + nameOffset < bytes.size()) put(offset + nameOffset, nameLength);
    return *this;
  }

  Descriptor& index(uint32_t area, uint16_t count) {
    return put(kIndexAreaOffset, area).put(kIndexCountOffset, count);
  }

  std::vector<uint8_t> bytes;
};

TEST(PackedDescriptor, RepairsTheIndexEntriesWhoseFieldIsZero) {
  // Entries of parts 200 + 100, then with a logical name of 5 at 260 (8 bytes), then parts.
  Descriptor d(2000);
  // Each entry starts where the one before it ends: 500 + 200 + 100 = 800, and 800 + 260 + 8 =
  // 1068. The middle one already has the field 3, so two repairs are counted.
  d.index(500, 3).entry(500, 0, 200, 100).entry(800, 3, 0, 0, 260, 5).entry(1068, 0, 300, 0);
  EXPECT_EQ(fix_index_entries(d.bytes), 2);
  EXPECT_EQ(d.at<int16_t>(500 + kIndexFlagOffset), 8);
  EXPECT_EQ(d.at<int16_t>(800 + kIndexFlagOffset), 3);
  EXPECT_EQ(d.at<int16_t>(1068 + kIndexFlagOffset), 8);
  EXPECT_EQ(fix_index_entries(d.bytes), 0) << "a second run finds nothing";

  Descriptor none(600);  // No index area: read, and left alone.
  const std::vector<uint8_t> before = none.bytes;
  EXPECT_EQ(fix_index_entries(none.bytes), 0);
  EXPECT_EQ(none.bytes, before);
}

TEST(PackedDescriptor, ADamagedIndexAreaChangesNothing) {
  // Starts from 1000 zeroed bytes with a correct length word, so what a case is refused for comes
  // from its shape.
  const auto damaged = [](auto shape) {
    Descriptor d(1000);
    shape(d);
    return d;
  };
  // Many first entries have the field 0 and would be due for repair, so a repair that writes
  // before it has checked the whole area shows up as changed bytes. The last area offset is so
  // large that adding 16 to it in 32 bits wraps to 0.
  const Descriptor cases[] = {
      damaged([](Descriptor& d) { d.index(990, 1); }),                            // Entry cut off.
      damaged([](Descriptor& d) { d.index(100, 2).entry(100, 0, 300, 300); }),    // Past the end.
      damaged([](Descriptor& d) { d.index(100, 2).entry(100, 0, 0, 0); }),        // No length.
      damaged([](Descriptor& d) { d.index(100, 2).entry(100, 0, 200, 0); }),      // Overlaps.
      damaged([](Descriptor& d) { d.index(100, 1).entry(100, 0, 0, 0, 8, 1); }),  // Name inside.
      damaged([](Descriptor& d) { d.index(100, 1).entry(100, 0, 1, 0, 5000, 1); }),  // Name out.
      damaged([](Descriptor& d) { d.index(100, 1).entry(100, 0, 1, 0, 260, -4); }),  // Negative.
      damaged([](Descriptor& d) { d.index(100, 60000).entry(100, 0, 252, 0); }),     // Count.
      damaged([](Descriptor& d) { d.index(0xFFFFFFF0, 1); }),
  };
  for (const Descriptor& shaped : cases) {
    std::vector<uint8_t> bytes = shaped.bytes;
    EXPECT_EQ(fix_index_entries(bytes), std::nullopt);
    EXPECT_EQ(bytes, shaped.bytes);
  }
  std::vector<uint8_t> tiny(40);
  EXPECT_EQ(fix_index_entries(tiny), std::nullopt);
}

TEST(PackedDescriptor, RenamesOnlyTheMisspeltVersionColumn) {
  Descriptor d(600);
  d.put<uint8_t>(kFirstNameLengthOffset, 13);
  std::memcpy(d.bytes.data() + kFirstNameOffset, "VERSIONNUNBER", 13);
  EXPECT_EQ(fix_version_name(d.bytes), VersionName::Repaired);
  EXPECT_EQ(
      std::string(d.bytes.begin() + kFirstNameOffset, d.bytes.begin() + kFirstNameOffset + 13),
      "VERSIONNUMBER");
  EXPECT_EQ(fix_version_name(d.bytes), VersionName::Corrupted) << "neither name";

  Descriptor shorter(600);  // "VERSION" would match as far as it goes, but has no room.
  shorter.put<uint8_t>(kFirstNameLengthOffset, 7);
  std::memcpy(shorter.bytes.data() + kFirstNameOffset, "VERSION", 7);
  EXPECT_EQ(fix_version_name(shorter.bytes), VersionName::Corrupted);
  // The length byte promises 13 characters, but the buffer ends after 5 of them.
  std::vector<uint8_t> cut(kFirstNameOffset + 5);
  cut[kFirstNameLengthOffset] = 13;
  EXPECT_EQ(fix_version_name(cut), VersionName::Corrupted);
}

TEST(PackedDescriptor, IsReadInPiecesThatAnEmptyOneEnds) {
  Descriptor d(12000);
  // Marks the last four bytes, so a reader that loses the tail of the final piece is noticed.
  d.put<uint32_t>(11996, 0xABCD);
  const std::string whole(d.bytes.begin(), d.bytes.end());
  std::vector<int32_t> asked;
  const auto pieces = [&](int32_t position) -> std::optional<std::string_view> {
    asked.push_back(position);
    // The limit keeps substr from throwing: position 15001 becomes 12000, the very end, and gives
    // an empty piece.
    const size_t at = std::min<size_t>(position - 1, whole.size());
    return std::string_view(whole).substr(at, kPieceSize);
  };
  ReadResult result = read_descriptor(12000, pieces);
  EXPECT_EQ(result.failure, std::nullopt);
  EXPECT_THAT(result.descriptor, testing::ElementsAreArray(d.bytes));
  // Pieces of 5000 bytes: two full ones and a last one of 2000 complete the 12000, so no fourth is
  // asked for.
  EXPECT_THAT(asked, testing::ElementsAre(1, 5001, 10001));

  result = read_descriptor(20000, pieces);  // The pieces end early.
  EXPECT_EQ(result.failure, ReadFailure::Short);
  // The list still holds the three requests of the first read. The fourth new one, at 15001, gets
  // the empty piece that ends the reading.
  EXPECT_THAT(asked, testing::ElementsAre(1, 5001, 10001, 1, 5001, 10001, 15001));
  // The size asked for is 100 while the first word says 12000; the result hands that word back
  // with the failure.
  result = read_descriptor(100, [&](int32_t) { return std::optional(std::string_view(whole)); });
  EXPECT_EQ(result.failure, ReadFailure::WrongLength);
  EXPECT_EQ(result.firstWord, 12000U);
  result = read_descriptor(kMaxDescriptor + 1, pieces);
  EXPECT_EQ(result.failure, ReadFailure::Short);
  // No value at all means that the piece could not be fetched, unlike an empty piece.
  result = read_descriptor(100, [](int32_t) { return std::optional<std::string_view>(); });
  EXPECT_EQ(result.failure, ReadFailure::Piece);
}

}  // namespace
}  // namespace vyr::catfixup
