// The fuzzer's own seeds are whole puzzle files the reader accepts, so the
// fuzzer starts from real, full-sized input and not only from refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/state.h"
#include "files/puz_reader.h"
#include "files/puz_writer.h"
#include "files/puzzle_fixture.h"

namespace gq {
namespace {

TEST(FuzzSeeds, TheFullSizedSeedIsA201WordPuzzleThatReadsAndWritesBackTheSame) {
  const std::string bytes = test::ReadBytes(std::filesystem::path(GQ_FUZZ_SEEDS_DIR) / "words_201.puz");
  auto st = std::make_unique<PuzzleState>();
  ReadOutcome outcome = ReadPuzzleFile(bytes, *st);
  ASSERT_TRUE(outcome.ok) << outcome.line << ": " << outcome.reason;
  EXPECT_EQ(st->WordCount, kMaxWords);
  EXPECT_EQ(WritePuzzleFile(*st), bytes);
}

// The seeds of other letters: UTF-8 files with their LETTERS line.
TEST(FuzzSeeds, TheSeedsOfOtherLettersReadAndWriteBackTheSame) {
  for (const char* name : {"letters_utf8.puz", "french_fr.puz"}) {
    SCOPED_TRACE(name);
    const std::string bytes = test::ReadBytes(std::filesystem::path(GQ_FUZZ_SEEDS_DIR) / name);
    auto st = std::make_unique<PuzzleState>();
    ReadOutcome outcome = ReadPuzzleFile(bytes, *st);
    ASSERT_TRUE(outcome.ok) << outcome.line << ": " << outcome.reason;
    EXPECT_FALSE(st->Letters.Given().empty());
    EXPECT_EQ(WritePuzzleFile(*st), bytes);
  }
}

// A seed with decoys beyond ASCII in its fill, named on its DECOYS line.
TEST(FuzzSeeds, TheSeedWithDecoysReadsAndWritesBackTheSame) {
  const std::string bytes = test::ReadBytes(std::filesystem::path(GQ_FUZZ_SEEDS_DIR) / "decoys_fr.puz");
  auto st = std::make_unique<PuzzleState>();
  ReadOutcome outcome = ReadPuzzleFile(bytes, *st);
  ASSERT_TRUE(outcome.ok) << outcome.line << ": " << outcome.reason;
  EXPECT_EQ(st->Decoys.size(), 8u);
  EXPECT_EQ(st->Letters.Decode(st->Decoys[1]), "RÉCRÉATI");
  EXPECT_EQ(WritePuzzleFile(*st), bytes);
}

}  // namespace
}  // namespace gq
