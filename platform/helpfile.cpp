// HelpFile: reads objects and the context map of a compiled help file through chmlib.
#include "platform/helpfile.h"

#include <chm_lib.h>
#include <QFile>
#include <QStringList>
#include <QtEndian>

namespace plendor {

namespace {

// A help file of ours is tens of kilobytes; anything claiming far more is damaged.
constexpr LONGUINT64 kMaxObjectSize = 64 * 1024 * 1024;

std::uint32_t readUint32(const QByteArray& data, qsizetype at) {
    return qFromLittleEndian<std::uint32_t>(data.constData() + at);
}

}  // namespace

HelpFile::HelpFile(const QString& path) {
    file_ = chm_open(QFile::encodeName(path).constData());
    // chmlib reads a cut-off file without complaint and may then hand out blocks it could not
    // unpack. A file whose compressed stream is not all there is not opened at all.
    if (file_ != nullptr && !object(QStringLiteral("::DataSpace/Storage/MSCompressed/Content"))) {
        chm_close(file_);
        file_ = nullptr;
    }
}

HelpFile::~HelpFile() {
    if (file_ != nullptr) {
        chm_close(file_);
    }
}

std::optional<QByteArray> HelpFile::object(const QString& name) const {
    if (file_ == nullptr || damaged_) {
        return std::nullopt;
    }
    chmUnitInfo info{};
    if (chm_resolve_object(file_, name.toUtf8().constData(), &info) != CHM_RESOLVE_SUCCESS ||
        info.length > kMaxObjectSize) {
        return std::nullopt;
    }
    QByteArray data(static_cast<qsizetype>(info.length), '\0');
    if (info.length > 0 &&
        chm_retrieve_object(file_, &info, reinterpret_cast<unsigned char*>(data.data()), 0,
                            static_cast<LONGINT64>(info.length)) !=
            static_cast<LONGINT64>(info.length)) {
        // After a failed read chmlib keeps the broken block and serves it later as if it were
        // good, so nothing more is read from this file.
        damaged_ = true;
        return std::nullopt;
    }
    return data;
}

// The map "/#IVB" is a byte count followed by pairs (context id, offset into "/#STRINGS"),
// each offset the start of a path ending with a zero byte.
QList<std::pair<std::uint32_t, QString>> HelpFile::contextMap() const {
    QList<std::pair<std::uint32_t, QString>> entries;
    const auto map = object(QStringLiteral("/#IVB"));
    const auto strings = object(QStringLiteral("/#STRINGS"));
    if (!map || !strings || map->size() < 4) {
        return entries;
    }
    const qsizetype end = 4 + std::min<qsizetype>(readUint32(*map, 0), map->size() - 4);
    for (qsizetype at = 4; at + 8 <= end; at += 8) {
        const std::uint32_t offset = readUint32(*map, at + 4);
        QString path;
        if (offset < static_cast<std::uint64_t>(strings->size())) {
            const qsizetype stop = strings->indexOf('\0', offset);
            path = QString::fromUtf8(strings->mid(offset, stop < 0 ? -1 : stop - offset));
        }
        entries.append({readUint32(*map, at), path.replace(QLatin1Char('\\'), QLatin1Char('/'))});
    }
    return entries;
}

QString HelpFile::topic(std::uint32_t context) const {
    for (const auto& [id, path] : contextMap()) {
        if (id != context) {
            continue;
        }
        // The compiler stores the path the page had on the building machine. Drop leading
        // folders until what is left names an object of the file.
        QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        while (!parts.isEmpty()) {
            const QString name = QLatin1Char('/') + parts.join(QLatin1Char('/'));
            if (object(name)) {
                return name;
            }
            parts.removeFirst();
        }
    }
    return {};
}

}  // namespace plendor
