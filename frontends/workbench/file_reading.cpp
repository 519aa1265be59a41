// SPDX-License-Identifier: MIT
#include "workbench/file_reading.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <optional>

#include "input/byte_source.h"

namespace lqas {

namespace {

// A file opened by Qt, so that any name the system allows opens; a
// failed read keeps Qt's reason.
class QtFileByteSource final : public ByteSource {
 public:
  explicit QtFileByteSource(QFile& file) : file_(file) {}

  // Zero means either the end of the file or a failed read, and only Failure() tells them apart.
  // After the first failure the file is not read again, so the reason first kept is not
  // overwritten.
  std::size_t Read(char* buffer, std::size_t size) override {
    if (failure_) return 0;
    const qint64 got = file_.read(buffer, static_cast<qint64>(size));
    // Qt gives -1 for a failed read, so a negative count must be caught here before the cast to an
    // unsigned size.
    if (got >= 0) return static_cast<std::size_t>(got);
    failure_ = file_.errorString().toStdString();
    return 0;
  }
  std::optional<std::string> Failure() const override { return failure_; }
  // A device or a FIFO says no size worth laying out.
  std::optional<std::size_t> ExpectedSize() const override {
    if (file_.isSequential()) return std::nullopt;
    return static_cast<std::size_t>(file_.size());
  }

 private:
  // Held by reference: the QFile must outlive this source, as it does in ReadWholeFile, where it
  // is declared first.
  QFile& file_;
  std::optional<std::string> failure_;
};

}  // namespace

std::variant<std::string, TFileProblem> ReadWholeFile(const QString& path, TFileLimits limits) {
  const QString shown = QDir::toNativeSeparators(path);
  QFile file(path);
  // The system's reason is copied now, while the QFile exists; the returned function translates
  // only the sentence around it, each time it is called.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    return [shown, why = file.errorString()] {
      return QCoreApplication::translate("lqas::FileReading", "Could not open %1: %2").arg(shown, why);
    };
  QtFileByteSource source(file);
  TTextReading reading = ReadAllBytes(source, limits.MaxBytes, limits.MaxLineBytes);
  if (auto* text = std::get_if<std::string>(&reading)) return std::move(*text);
  const TReadFailure& failure = std::get<TReadFailure>(reading);
  // A non-empty LargerThan means a bound was passed and is the text shown for it; otherwise Reason
  // says why reading failed.
  if (!failure.LargerThan.empty())
    return [shown, limit = QString::fromStdString(failure.LargerThan)] {
      return QCoreApplication::translate("lqas::FileReading", "%1 is larger than %2.").arg(shown, limit);
    };
  return [shown, why = QString::fromStdString(failure.Reason)] {
    return QCoreApplication::translate("lqas::FileReading", "Could not read %1: %2").arg(shown, why);
  };
}

}  // namespace lqas
