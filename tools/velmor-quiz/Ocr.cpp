// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ocr.h"

#include <QCoreApplication>

#ifdef VELMOR_HAVE_TESSERACT

#include <tesseract/baseapi.h>
#include <QStringList>
#include <map>

namespace {

// A picture narrower than this is scaled up before it is read: Tesseract is trained on text of
// some 20 to 30 pixels a line, and the quiz's pictures draw it at 12 to 20.
constexpr int kSmallPicture = 1000;
constexpr int kScale = 3;

}  // namespace

// One recogniser per language, loaded at its first picture: loading the data takes longer than
// reading a picture.
struct TPictureReader::TEngines {
  std::map<std::string, std::unique_ptr<tesseract::TessBaseAPI>> ByLanguage;
};

TPictureReader::TPictureReader() : FEngines(std::make_unique<TEngines>()) {}

TPictureReader::~TPictureReader() {
  for (auto& engine : FEngines->ByLanguage)
    if (engine.second) engine.second->End();
}

bool TPictureReader::Available() { return true; }

std::optional<QString> TPictureReader::Read(const QImage& Picture, const char* Language,
                                            std::string& Why) {
  auto& engine = FEngines->ByLanguage[Language];
  if (!engine) {
    auto made = std::make_unique<tesseract::TessBaseAPI>();
    if (made->Init(nullptr, Language) != 0) {
      Why = QCoreApplication::translate("velmor-quiz",
                                        "Tesseract has no data for the language \"%1\" (on Debian: "
                                        "apt install tesseract-ocr-%1)")
                .arg(QString::fromLatin1(Language))
                .toStdString();
      FEngines->ByLanguage.erase(Language);
      return std::nullopt;
    }
    engine = std::move(made);
  }
  QImage grey = Picture.convertToFormat(QImage::Format_Grayscale8);
  if (grey.width() < kSmallPicture)
    grey = grey.scaled(grey.size() * kScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  engine->SetImage(grey.constBits(), grey.width(), grey.height(), 1,
                   static_cast<int>(grey.bytesPerLine()));
  // The pictures carry no resolution; this is about what the scaled text would be on paper.
  engine->SetSourceResolution(300);
  const std::unique_ptr<char[]> text(engine->GetUTF8Text());
  engine->Clear();
  if (!text) {
    Why = QCoreApplication::translate("velmor-quiz", "Tesseract could not read the picture")
              .toStdString();
    return std::nullopt;
  }
  QStringList lines;
  for (const QString& line : QString::fromUtf8(text.get()).split('\n')) {
    const QString kept = line.trimmed();
    if (!kept.isEmpty()) lines << kept;
  }
  return lines.join('\n');
}

#else

struct TPictureReader::TEngines {};

TPictureReader::TPictureReader() = default;
TPictureReader::~TPictureReader() = default;

bool TPictureReader::Available() { return false; }

std::optional<QString> TPictureReader::Read(const QImage&, const char*, std::string& Why) {
  Why = QCoreApplication::translate("velmor-quiz",
                                    "OCR is not available in this build of velmor-quiz (it was "
                                    "built without Tesseract)")
            .toStdString();
  return std::nullopt;
}

#endif
