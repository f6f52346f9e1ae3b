// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzzers' seed inputs into fuzz/corpus and, together with hand-made hostile inputs,
// into the regression folders tests/data/fuzz, under the source root given as the argument.
// JPEG inputs start with the two bytes of drawing size that the JPEG check reads first.

#include "fuzz/input_entry.h"
#include "support/JpegWriter.h"

#include <sys/stat.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using TBytes = TJpegBytes;

// The committed seeds were written at libjpeg's default quality, with an Adobe marker and
// 2 x 2 sampling of the first component whatever the colour space; a picture of 24 x 16.
struct TEncoding : TJpegOptions {
  TEncoding() {
    Quality = 75;
    AdobeMarker = true;
    LumaSampling = 2;
  }
  int Width = 24;
  int Height = 16;
};

// A picture with gradients and a few hard edges, so that every scan has real coefficients.
int Sample(int x, int y, int channel) {
  const int edge = ((x / 5) + (y / 3)) % 2 ? 60 : 0;
  return (x * 9 + y * 5 + channel * 70 + edge) & 0xFF;
}

TBytes Encode(const TEncoding& e) {
  const int components = JpegComponents(e.Color);
  return EncodeJpeg(e.Width, e.Height, e, [&](int y, unsigned char* row) {
    for (int i = 0; i < e.Width * components; ++i)
      row[i] = static_cast<unsigned char>(Sample(i / components, y, i % components));
  });
}

TBytes Cut(const TBytes& jpeg, size_t length) {
  return TBytes(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(length));
}

// The two bytes of drawing size in front of a stream: 1 + each byte, so 226, 208 asks for
// the quiz's 227 x 209.
TBytes Sized(int width, int height, const TBytes& jpeg) {
  TBytes bytes{static_cast<unsigned char>(width - 1), static_cast<unsigned char>(height - 1)};
  bytes.insert(bytes.end(), jpeg.begin(), jpeg.end());
  return bytes;
}

TBytes Text(const std::string& text) { return TBytes(text.begin(), text.end()); }

// An input of the window target: the rounds byte, the question file's length, the question
// file, then the picture.
TBytes Played(int rounds, const std::string& questions, const TBytes& picture) {
  TBytes bytes{static_cast<unsigned char>(rounds - 1),
               static_cast<unsigned char>(questions.size() & 0xFF),
               static_cast<unsigned char>(questions.size() >> 8)};
  bytes.insert(bytes.end(), questions.begin(), questions.end());
  bytes.insert(bytes.end(), picture.begin(), picture.end());
  return bytes;
}

// An input of the teacher's-tool target that holds a quiz folder: the flags, the question
// file and the first picture each after its length, then the second picture.
TBytes Folder(bool russian, const std::string& questions, const TBytes& first,
              const TBytes& second) {
  TBytes bytes{static_cast<unsigned char>(1 | (russian ? 2 : 0))};
  auto part = [&](const TBytes& b, bool sized) {
    if (sized) {
      bytes.push_back(static_cast<unsigned char>(b.size() & 0xFF));
      bytes.push_back(static_cast<unsigned char>(b.size() >> 8));
    }
    bytes.insert(bytes.end(), b.begin(), b.end());
  };
  part(Text(questions), true);
  part(first, true);
  part(second, false);
  return bytes;
}

// A flat picture of the size given, coded at libjpeg's default quality.
TBytes Flat(int width, int height, int red, int green, int blue) {
  TEncoding e;
  e.Width = width;
  e.Height = height;
  return EncodeJpeg(width, height, e, [&](int, unsigned char* row) {
    for (int x = 0; x < width; ++x) {
      row[3 * x] = static_cast<unsigned char>(red);
      row[3 * x + 1] = static_cast<unsigned char>(green);
      row[3 * x + 2] = static_cast<unsigned char>(blue);
    }
  });
}

void Write(const std::string& folder, const std::string& name, const TBytes& bytes) {
  const std::string path = folder + "/" + name;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
      std::fclose(file) != 0) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

void MakeFolders(const std::string& path) {
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    ::mkdir(path.substr(0, slash).c_str(), 0777);
    if (slash == std::string::npos) break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <source root>\n", argv[0]);
    return 2;
  }
  const std::string root = argv[1];
  const std::string seedJPEG = root + "/fuzz/corpus/jpeg";
  const std::string seedText = root + "/fuzz/corpus/questionfile";
  const std::string regressJPEG = root + "/tests/data/fuzz/jpeg";
  const std::string regressText = root + "/tests/data/fuzz/questionfile";
  const std::string seedForm = root + "/fuzz/corpus/form";
  const std::string regressForm = root + "/tests/data/fuzz/form";
  const std::string seedInput = root + "/fuzz/corpus/input";
  const std::string regressInput = root + "/tests/data/fuzz/input";
  const std::string seedToolFolder = root + "/fuzz/corpus/quiztool";
  const std::string regressTool = root + "/tests/data/fuzz/quiztool";
  for (const std::string& folder :
       {seedJPEG, seedText, regressJPEG, regressText, seedForm, regressForm, seedInput,
        regressInput, seedToolFolder, regressTool})
    MakeFolders(folder);

  auto seedPicture = [&](const std::string& name, const TBytes& bytes) {
    Write(seedJPEG, name, bytes);
    Write(regressJPEG, name, bytes);
  };
  const TBytes baseline = Encode({});
  TEncoding e;
  seedPicture("baseline", Sized(227, 209, baseline));
  seedPicture("baseline-smallest-scale", Sized(1, 1, baseline));
  e = {};
  e.Progressive = true;
  const TBytes progressive = Encode(e);
  seedPicture("progressive", Sized(227, 209, progressive));
  e = {};
  e.Color = TJpegColor::Gray;
  seedPicture("grayscale", Sized(12, 8, Encode(e)));
  e.Progressive = true;
  seedPicture("grayscale-progressive", Sized(227, 209, Encode(e)));
  e = {};
  e.Color = TJpegColor::CMYK;
  seedPicture("cmyk-adobe", Sized(227, 209, Encode(e)));
  e.AdobeMarker = false;
  seedPicture("cmyk-plain", Sized(6, 4, Encode(e)));
  e = {};
  e.Color = TJpegColor::YCCK;
  seedPicture("ycck", Sized(227, 209, Encode(e)));
  e = {};
  e.RestartRows = 1;
  seedPicture("restart-markers", Sized(227, 209, Encode(e)));
  e = {};
  e.Arithmetic = true;
  const TBytes arithmetic = Encode(e);
  seedPicture("arithmetic", Sized(227, 209, arithmetic));
  e.Progressive = true;
  const TBytes arithmeticProgressive = Encode(e);
  seedPicture("arithmetic-progressive", Sized(3, 2, arithmeticProgressive));
  e = {};
  e.LumaSampling = 1;
  e.Optimized = true;
  seedPicture("full-chroma-optimized", Sized(227, 209, Encode(e)));
  e = {};
  e.Width = 17;
  e.Height = 9;
  seedPicture("odd-size", Sized(9, 5, Encode(e)));
  e.Width = e.Height = 1;
  seedPicture("one-pixel", Sized(227, 209, Encode(e)));

  // Hostile pictures: sizes beyond the limit or nearly at it with almost no data, a
  // precision the decoder does not take, streams that stop in the headers or in a scan. The
  // decompression bombs seed the fuzzer too, so that it starts from the costliest inputs.
  seedPicture("absurd-size", Sized(227, 209, WithJpegFrameSize(baseline, 65535, 65535)));
  Write(regressJPEG, "zero-width", Sized(227, 209, WithJpegFrameSize(baseline, 0, 16)));
  // A picture claiming a huge size whose first scan stops after 40 bytes of data.
  auto hugeTruncated = [&](const std::string& name, const TBytes& jpeg, int width, int height) {
    seedPicture(
        name,
        Sized(227, 209, Cut(WithJpegFrameSize(jpeg, width, height), JpegScanDataStart(jpeg) + 40)));
  };
  hugeTruncated("huge-truncated-baseline", baseline, 10000, 10000);
  hugeTruncated("huge-truncated-progressive", progressive, 10000, 10000);
  hugeTruncated("huge-truncated-arithmetic", arithmetic, 16384, 8192);
  hugeTruncated("huge-truncated-arithmetic-progressive", arithmeticProgressive, 16384, 8192);
  TBytes twelveBit = baseline;
  twelveBit[JpegFrameHeader(twelveBit) + 1] = 0xC1;
  twelveBit[JpegFrameHeader(twelveBit) + 4] = 12;
  Write(regressJPEG, "twelve-bit", Sized(227, 209, twelveBit));
  Write(regressJPEG, "headers-only", Sized(227, 209, Cut(baseline, JpegScanHeader(baseline))));
  Write(regressJPEG, "scan-header-only",
        Sized(227, 209, Cut(baseline, JpegScanDataStart(baseline))));
  const size_t middle = (JpegScanDataStart(baseline) + baseline.size()) / 2;
  Write(regressJPEG, "truncated-mid-scan", Sized(227, 209, Cut(baseline, middle)));
  // A progressive picture of the largest size allowed whose first scan header comes again
  // and again, each time with no data, until the stream is 16 KB.
  TBytes manyScans = Cut(WithJpegFrameSize(progressive, 16384, 8192), JpegScanHeader(progressive));
  const TBytes scanHeaderAndBefore = Cut(progressive, JpegScanDataStart(progressive));
  const TBytes firstScan(
      scanHeaderAndBefore.begin() + static_cast<std::ptrdiff_t>(JpegScanHeader(progressive)),
      scanHeaderAndBefore.end());
  while (manyScans.size() + firstScan.size() + 2 <= 16384)
    manyScans.insert(manyScans.end(), firstScan.begin(), firstScan.end());
  manyScans.insert(manyScans.end(), {0xFF, 0xD9});
  seedPicture("many-empty-scans", Sized(227, 209, manyScans));
  // A kilobyte that claims a 24 MP progressive picture: more coefficient memory than a file
  // of its size may cost.
  seedPicture("kilobyte-claiming-24mp-progressive",
              Sized(227, 209, WithJpegFrameSize(progressive, 6000, 4000)));
  // Progressive pictures drawn at 1/8, where the luma's AC data is left out: one with its DC
  // refined in steps, whole and cut in the middle (the decoder's smoothing of what is missing
  // needs the whole stream again), one whose AC scan names a component the frame does not have.
  e = {};
  e.Width = 64;
  e.Height = 48;
  e.Progressive = true;
  e.Scans = {{{0, 1, 2}, 0, 0, 0, 2}, {{0}, 1, 63, 0, 1}, {{0, 1, 2}, 0, 0, 2, 1},
             {{1}, 1, 63, 0, 0},      {{2}, 1, 63, 0, 0}, {{0}, 1, 63, 1, 0},
             {{0, 1, 2}, 0, 0, 1, 0}};
  const TBytes refined = Encode(e);
  Write(regressJPEG, "dc-refined-at-one-eighth", Sized(8, 6, refined));
  Write(regressJPEG, "dc-refined-cut-at-one-eighth", Sized(8, 6, Cut(refined, refined.size() / 2)));
  TBytes strayComponent = Encode(e);
  for (size_t p = JpegScanHeader(strayComponent) + 1; p + 5 < strayComponent.size(); ++p) {
    // The second scan's header: one component, the luma's id (1) changed to 9.
    if (strayComponent[p] == 0xFF && strayComponent[p + 1] == 0xDA && strayComponent[p + 4] == 1) {
      strayComponent[p + 5] = 9;
      break;
    }
  }
  Write(regressJPEG, "ac-scan-of-unknown-component", Sized(8, 6, strayComponent));
  Write(regressJPEG, "soi-only", Sized(227, 209, Cut(baseline, 2)));
  Write(regressJPEG, "no-stream", Sized(227, 209, {}));
  Write(regressJPEG, "not-a-jpeg", Sized(227, 209, Text("GIF89a")));

  auto seedFile = [&](const std::string& name, const std::string& text) {
    Write(seedText, name, Text(text));
    Write(regressText, name, Text(text));
  };
  // A question file in the program's own format: count, then picture name and five answers.
  seedFile("quiz-crlf",
           "2\r\nq01uk\r\n\xd0\xe0\xe7\r\n\xc4\xe2\xe0\r\n\xd2\xf0\xe8\r\n4\r\n5\r\n"
           "q02uk\r\nA&B\r\n  blank  \r\n\r\n-7\r\n$1F\r\n\r\n");
  seedFile("quiz-lf", "3\nq01ru\n1\n2\n3\n4\n5\n");
  seedFile("counts",
           " 12\n+12\n-2147483648\n2147483647\n2147483648\n$FFFFFFFF\n-$80000000\n0x0C\nX1f\n"
           "00000000000000000012\n$000000001\n12 \n\xef\xbb\xbf"
           "12\n-\n$\n0x\n");
  seedFile("endings",
           "A\rB\nC\r\r\n\r\nD\x1a"
           "E\r\nF\x1a\rG\x1aH\nI\n\x1a");
  seedFile("no-final-line-feed", "1\nq01uk\nlast answer");
  // Picture names: a NUL after a name and before a way out of Ris, subfolders after
  // backslashes, and Windows-1251 names (питання, тема\питання, ґанок, and the unassigned 0x98).
  const char pictureNames[] =
      "4\nq1.jpg\0\n../../../../etc/passwd\0\ntema\\q1\n\xef\xe8\xf2\xe0\xed\xed\xff\n"
      "\xf2\xe5\xec\xe0\\\xef\xe8\xf2\xe0\xed\xed\xff\n\xb4\xe0\xed\xee\xea\n\\\\a\\\n\x98\\\x85\n";
  seedFile("picture-names", std::string(pictureNames, sizeof pictureNames - 1));

  // Hostile question files: a megabyte without a line feed, storms of Ctrl-Z, carriage
  // returns and line feeds.
  Write(regressText, "megabyte-line", Text(std::string(1 << 20, '7')));
  // A count line just past the length that the conversion error quotes whole.
  Write(regressText, "count-line-past-quote", Text(std::string(301, '9') + "x\n1\n"));
  std::string storm;
  for (int i = 0; i < 4096; ++i) storm += i % 7 ? "\x1a" : i % 3 ? "\r\x1a\n" : "\n";
  Write(regressText, "ctrlz-storm", Text(storm));
  Write(regressText, "only-ctrlz", Text(std::string(70000, '\x1a')));
  Write(regressText, "only-carriage-returns", Text(std::string(70000, '\r')));
  Write(regressText, "only-line-feeds", Text(std::string(70000, '\n')));

  // Whole quizzes in the window: two questions on the one picture, played to the grade; a
  // count of 0; a picture that is no JPEG; a huge picture cut short; a question whose picture
  // is missing.
  auto seedPlayed = [&](const std::string& name, const TBytes& bytes) {
    Write(seedForm, name, bytes);
    Write(regressForm, name, bytes);
  };
  const std::string twoQuestions =
      "2\r\nq\r\nA\r\nB\r\nC\r\nD\r\nE\r\nq\r\n\xd2\xe0\xea\r\n\xcd\xb3\r\n3\r\n4\r\n5\r\n";
  seedPlayed("two-questions", Played(3, twoQuestions, baseline));
  seedPlayed("progressive-picture", Played(2, twoQuestions, progressive));
  seedPlayed("count-zero", Played(2, "0\nq\n1\n2\n3\n4\n5\n", baseline));
  seedPlayed("not-a-jpeg", Played(2, twoQuestions, Text("GIF89a")));
  seedPlayed("huge-truncated", Played(1, twoQuestions,
                                      Cut(WithJpegFrameSize(baseline, 10000, 10000),
                                          JpegScanDataStart(baseline) + 40)));
  seedPlayed("picture-missing", Played(2, "1\nnone\n1\n2\n3\n4\n5\n", baseline));
  // Pictures of the question area's own size and larger, so that the fuzzer starts from
  // inputs of tens of kilobytes rather than growing them from a few hundred bytes.
  e = {};
  e.Width = 227;
  e.Height = 209;
  seedPlayed("area-sized-picture", Played(3, twoQuestions, Encode(e)));
  e.Quality = 90;
  e.Progressive = true;
  seedPlayed("area-sized-progressive", Played(3, twoQuestions, Encode(e)));

  // The window driven by events: each seed is a way through a quiz that the fuzzer can vary.
  auto seedEvents = [&](const std::string& name, int flags, const TBytes& events) {
    TBytes bytes{static_cast<unsigned char>(flags)};
    bytes.insert(bytes.end(), events.begin(), events.end());
    Write(seedInput, name, bytes);
    Write(regressInput, name, bytes);
  };
  using namespace fuzz;
  // Widgets by the target's numbers: 0 "Uk", 1 "Ru", 2 start, 3 to 7 the answers.
  auto clickOn = [](int widget) {
    return TBytes{kMoveTo, static_cast<unsigned char>(widget), 0x88, kClick, kSettle};
  };
  auto join = [](std::initializer_list<TBytes> parts) {
    TBytes all;
    for (const TBytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const TBytes round = join({clickOn(2), clickOn(3)});
  seedEvents("pointer-to-grade", 0, join({clickOn(0), round, round, round, clickOn(2)}));
  seedEvents("pointer-russian-to-grade", 0, join({clickOn(1), round, round, clickOn(2)}));
  // Space ticks "Uk", which has the focus at the start; the start button then has it.
  const TBytes space = {kKeyDown, 0, 0, kKeyUp, 0, 0, kSettle};
  const TBytes enter = {kKeyDown, 1, 0, kKeyUp, 1, 0, kSettle};
  const TBytes tab = {kKeyDown, 4, 0, kKeyUp, 4, 0, kSettle};
  seedEvents("keys-to-grade", 0, join({space, space, tab, space, space, tab, enter, space}));
  seedEvents("held-keys", 0,
             join({{kHold, 0, 5, kSettle},
                   {kHold, 0, 3, kSettle},
                   {kFocus, 4, kHold, 1, 7},
                   {kKeyDown, 0, 8, kKeyDown, 0, 8, kKeyUp, 0, 0, kSettle}}));
  seedEvents("mnemonics", 1,
             join({space,
                   space,
                   {kType, 0, kType, 2, kType, 6, kSettle},
                   space,
                   {kType, 7, kType, 8, kType, 15, kSettle},
                   space,
                   {kType, 0, kType, 9, kSettle}}));
  seedEvents("double-clicks", 0,
             join({{kMoveTo, 0, 0x88, kClick, kClick, kSettle},
                   {kMoveTo, 2, 0x88, kClick},
                   {kMoveTo, 3, 0x88, kPress, kRelease, 0, kPress, kRelease, 0, kWait, 200, kClick,
                    kPress, 1, kRelease, 1, kSettle}}));
  seedEvents("pressed-and-dragged", 0,
             join({clickOn(0),
                   {kMoveTo, 2, 0x88, kPress, 0, kMoveTo, 3, 0x88, kRelease, 0},
                   {kMoveTo, 2, 0x31, kPress, 0, kLeave, kMove, 40, 200, kRelease, 0, kSettle},
                   {kExpose, 3, kExpose, 8, kSettle}}));
  // A screen reader that listens: it reads the boxes and buttons and runs their actions.
  seedEvents("screen-reader", 4,
             join({{kAccessible, 0, 0, kAccessible, 0, 1, kAccessible, 0, 2, kAccessible, 0, 3},
                   {kSettle, kAccessible, 0, 1, kAccessible, 0, 2, kAccessible, 1, 2},
                   {kAccessible, 2, 3, kSettle, kAccessible, 3, 0, kAccessible, 3, 1},
                   {kAccessible, 3, 3, kSettle, kAccessible, 2, 4, kSettle, kAccessible, 1, 4},
                   {kAccessible, 9, 0, kAccessible, 15, 2, kAccessible, 8, 0, kSettle}}));
  seedEvents("focus-moves", 0,
             join({{kFocus, 3, kFocus, 10, kFocus, 200, kFocus, 22, kFocus, 23},
                   space,
                   {kFocus, 21, kFocus, 24},
                   space,
                   tab,
                   {kKeyDown, 5, 1, kKeyUp, 5, 1},
                   {kKeyDown, 10, 0, kKeyDown, 11, 4, kKeyDown, 14, 4, kKeyUp, 14, 4, kSettle}}));
  seedEvents("faults-played", 2, join({clickOn(0), round, round, round, round, clickOn(2)}));
  seedEvents("faults-russian", 2, join({clickOn(1), clickOn(2), clickOn(3), clickOn(2)}));
  seedEvents("count-zero-russian", 3, join({clickOn(1), clickOn(2), clickOn(3)}));
  seedEvents("no-question-file", 3, join({clickOn(0), clickOn(2), clickOn(3)}));

  // The teacher's tool: sources that make turns into quizzes, and quiz folders to check and
  // play.
  auto seedQuizTool = [&](const std::string& name, const TBytes& bytes) {
    Write(seedToolFolder, name, bytes);
    Write(regressTool, name, bytes);
  };
  auto source = [](int flags, const std::string& text) {
    TBytes bytes{static_cast<unsigned char>(flags)};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
  };
  seedQuizTool("source-ukrainian",
               source(0,
                      "# \xd0\x9f\xd1\x80\xd0\xbe\xd0\xb1\xd0\xb0\n"
                      "? \xd0\xa1\xd0\xba\xd1\x96\xd0\xbb\xd1\x8c\xd0\xba\xd0\xb8 "
                      "\xd0\xb1\xd1\x96\xd1\x82\xd1\x96\xd0\xb2 \xd1\x83 "
                      "\xd0\xb1\xd0\xb0\xd0\xb9\xd1\x82\xd1\x96?\n"
                      "+ 8\n- 2\n- 10\n- 16\n- 1024\n\n"
                      "? 2 + 2?\n+ 4\n- 3\n- 5\n- 22\n- &0\n"));
  seedQuizTool("source-russian", source(2,
                                        "? \xd0\x94\xd0\xb0?\n+ \xd0\x94\xd0\xb0\n"
                                        "- \xd0\x9d\xd0\xb5\xd1\x82\n- A\n- B\n- C\n"));
  seedQuizTool("source-aiken", source(0,
                                      "What is 2 + 2?\nA. 4\nB. 3\nC. 5\nD. 22\nE. 0\n"
                                      "ANSWER: A\n"));
  seedQuizTool("source-errors", source(0,
                                       "? Q\n+ a\n- b\n- c\n\n? R\n+ a\n+ b\n- c\n- d\n"
                                       "- e\n- f\n- g\n"));
  seedQuizTool("source-wide-answer",
               source(0, "? Q\n+ a\n- b\n- WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\n- d\n- e\n"));
  const TBytes green = Flat(64, 48, 30, 200, 60), blue = Flat(80, 60, 40, 60, 210);
  const std::string two =
      "2\nq1\nright 1\nwrong 1a\nwrong 1b\nwrong 1c\nwrong 1d\n"
      "q2\nright 2\nwrong 2a\nwrong 2b\nwrong 2c\nwrong 2d\n";
  seedQuizTool("folder-played", Folder(false, two, green, blue));
  seedQuizTool("folder-russian", Folder(true, two, blue, green));
  seedQuizTool("folder-broken-picture", Folder(false, two, green, Text("GIF89a")));
  seedQuizTool("folder-huge-picture",
               Folder(false, two, WithJpegFrameSize(green, 60000, 60000), Cut(blue, 200)));
  seedQuizTool("folder-count-word", Folder(false, "abc\n" + two.substr(2), green, blue));
  seedQuizTool("folder-count-zero", Folder(false, "0\n" + two.substr(2), green, blue));
  seedQuizTool("folder-missing-picture", Folder(false, "1\nq3\n1\n2\n3\n4\n5\n", green, blue));
  return 0;
}
