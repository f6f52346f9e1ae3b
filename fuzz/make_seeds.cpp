// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzzers' seed inputs into fuzz/corpus and, together with hand-made hostile inputs,
// into the regression folders tests/data/fuzz, under the source root given as the argument.
// JPEG inputs start with the two bytes of drawing size that the JPEG check reads first.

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
  for (const std::string& folder :
       {seedJPEG, seedText, regressJPEG, regressText, seedForm, regressForm})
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
  return 0;
}
