// Writes the fuzzers' seed inputs into fuzz/corpus and, together with hand-made hostile inputs,
// into the regression folders tests/data/fuzz, under the source root given as the argument.
// JPEG inputs start with the two bytes of drawing size that the JPEG check reads first.

#include <sys/stat.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace {

using TBytes = std::vector<unsigned char>;

struct TEncoding {
  int Width = 24;
  int Height = 16;
  J_COLOR_SPACE Space = JCS_RGB;  // JCS_RGB, JCS_GRAYSCALE, JCS_CMYK or JCS_YCCK
  bool AdobeMarker = true;
  bool Progressive = false;
  bool Arithmetic = false;
  bool Optimized = false;
  int RestartRows = 0;
  int LumaSampling = 2;  // 1 for 4:4:4, 2 for 4:2:0
  int Quality = 75;
};

// A picture with gradients and a few hard edges, so that every scan has real coefficients.
int Sample(int x, int y, int channel) {
  const int edge = ((x / 5) + (y / 3)) % 2 ? 60 : 0;
  return (x * 9 + y * 5 + channel * 70 + edge) & 0xFF;
}

TBytes Encode(const TEncoding& e) {
  jpeg_compress_struct c{};
  jpeg_error_mgr errors{};
  c.err = jpeg_std_error(&errors);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  jpeg_mem_dest(&c, &out, &outSize);

  const bool cmyk = e.Space == JCS_CMYK || e.Space == JCS_YCCK;
  c.image_width = static_cast<JDIMENSION>(e.Width);
  c.image_height = static_cast<JDIMENSION>(e.Height);
  c.input_components = e.Space == JCS_GRAYSCALE ? 1 : cmyk ? 4 : 3;
  c.in_color_space = e.Space == JCS_GRAYSCALE ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&c);
  if (e.Space == JCS_YCCK) jpeg_set_colorspace(&c, JCS_YCCK);
  c.write_Adobe_marker = e.AdobeMarker ? TRUE : FALSE;
  jpeg_set_quality(&c, e.Quality, TRUE);
  c.comp_info[0].h_samp_factor = c.comp_info[0].v_samp_factor = e.LumaSampling;
  if (e.Progressive) jpeg_simple_progression(&c);
  c.arith_code = e.Arithmetic ? TRUE : FALSE;
  c.optimize_coding = e.Optimized ? TRUE : FALSE;
  c.restart_in_rows = e.RestartRows;
  jpeg_start_compress(&c, TRUE);

  std::vector<JSAMPLE> row(static_cast<size_t>(e.Width * c.input_components));
  while (c.next_scanline < c.image_height) {
    const int y = static_cast<int>(c.next_scanline);
    for (size_t i = 0; i < row.size(); ++i) {
      const int x = static_cast<int>(i) / c.input_components;
      row[i] = static_cast<JSAMPLE>(Sample(x, y, static_cast<int>(i) % c.input_components));
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  TBytes bytes(out, out + outSize);
  jpeg_destroy_compress(&c);
  std::free(out);
  return bytes;
}

// The offset of the first marker segment whose code the predicate wants, 0 when none.
size_t FindSegment(const TBytes& jpeg, bool (*wanted)(unsigned char code)) {
  size_t p = 2;
  while (p + 4 <= jpeg.size() && jpeg[p] == 0xFF) {
    if (wanted(jpeg[p + 1])) return p;
    p += 2 + (size_t(jpeg[p + 2]) << 8 | jpeg[p + 3]);
  }
  return 0;
}

size_t FrameHeader(const TBytes& jpeg) {
  return FindSegment(jpeg, [](unsigned char c) {
    return c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC;
  });
}

size_t ScanHeader(const TBytes& jpeg) {
  return FindSegment(jpeg, [](unsigned char c) { return c == 0xDA; });
}

size_t ScanDataStart(const TBytes& jpeg) {
  const size_t sos = ScanHeader(jpeg);
  return sos + 2 + (size_t(jpeg[sos + 2]) << 8 | jpeg[sos + 3]);
}

TBytes WithFrameSize(TBytes jpeg, int width, int height) {
  const size_t sof = FrameHeader(jpeg);
  jpeg[sof + 5] = static_cast<unsigned char>(height >> 8);
  jpeg[sof + 6] = static_cast<unsigned char>(height);
  jpeg[sof + 7] = static_cast<unsigned char>(width >> 8);
  jpeg[sof + 8] = static_cast<unsigned char>(width);
  return jpeg;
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
  for (const std::string& folder : {seedJPEG, seedText, regressJPEG, regressText})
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
  e.Space = JCS_GRAYSCALE;
  seedPicture("grayscale", Sized(12, 8, Encode(e)));
  e.Progressive = true;
  seedPicture("grayscale-progressive", Sized(227, 209, Encode(e)));
  e = {};
  e.Space = JCS_CMYK;
  seedPicture("cmyk-adobe", Sized(227, 209, Encode(e)));
  e.AdobeMarker = false;
  seedPicture("cmyk-plain", Sized(6, 4, Encode(e)));
  e = {};
  e.Space = JCS_YCCK;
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
  // precision the decoder does not take, streams that stop in the headers or in a scan.
  Write(regressJPEG, "absurd-size", Sized(227, 209, WithFrameSize(baseline, 65535, 65535)));
  Write(regressJPEG, "zero-width", Sized(227, 209, WithFrameSize(baseline, 0, 16)));
  Write(regressJPEG, "huge-truncated-baseline",
        Sized(227, 209, Cut(WithFrameSize(baseline, 10000, 10000), ScanDataStart(baseline) + 40)));
  Write(regressJPEG, "huge-truncated-progressive",
        Sized(227, 209,
              Cut(WithFrameSize(progressive, 10000, 10000), ScanDataStart(progressive) + 40)));
  Write(
      regressJPEG, "huge-truncated-arithmetic",
      Sized(227, 209, Cut(WithFrameSize(arithmetic, 16384, 8192), ScanDataStart(arithmetic) + 40)));
  Write(regressJPEG, "huge-truncated-arithmetic-progressive",
        Sized(227, 209,
              Cut(WithFrameSize(arithmeticProgressive, 16384, 8192),
                  ScanDataStart(arithmeticProgressive) + 40)));
  TBytes twelveBit = baseline;
  twelveBit[FrameHeader(twelveBit) + 1] = 0xC1;
  twelveBit[FrameHeader(twelveBit) + 4] = 12;
  Write(regressJPEG, "twelve-bit", Sized(227, 209, twelveBit));
  Write(regressJPEG, "headers-only", Sized(227, 209, Cut(baseline, ScanHeader(baseline))));
  Write(regressJPEG, "scan-header-only", Sized(227, 209, Cut(baseline, ScanDataStart(baseline))));
  const size_t middle = (ScanDataStart(baseline) + baseline.size()) / 2;
  Write(regressJPEG, "truncated-mid-scan", Sized(227, 209, Cut(baseline, middle)));
  // A progressive picture of the largest size allowed whose first scan header comes again
  // and again, each time with no data, until the stream is 16 KB.
  TBytes manyScans = Cut(WithFrameSize(progressive, 16384, 8192), ScanHeader(progressive));
  const TBytes scanHeaderAndBefore = Cut(progressive, ScanDataStart(progressive));
  const TBytes firstScan(
      scanHeaderAndBefore.begin() + static_cast<std::ptrdiff_t>(ScanHeader(progressive)),
      scanHeaderAndBefore.end());
  while (manyScans.size() + firstScan.size() + 2 <= 16384)
    manyScans.insert(manyScans.end(), firstScan.begin(), firstScan.end());
  manyScans.insert(manyScans.end(), {0xFF, 0xD9});
  Write(regressJPEG, "many-empty-scans", Sized(227, 209, manyScans));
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

  // Hostile question files: a megabyte without a line feed, storms of Ctrl-Z, carriage
  // returns and line feeds.
  Write(regressText, "megabyte-line", Text(std::string(1 << 20, '7')));
  std::string storm;
  for (int i = 0; i < 4096; ++i) storm += i % 7 ? "\x1a" : i % 3 ? "\r\x1a\n" : "\n";
  Write(regressText, "ctrlz-storm", Text(storm));
  Write(regressText, "only-ctrlz", Text(std::string(70000, '\x1a')));
  Write(regressText, "only-carriage-returns", Text(std::string(70000, '\r')));
  Write(regressText, "only-line-feeds", Text(std::string(70000, '\n')));
  return 0;
}
