// HelpFile: read access to a compiled help file (.chm), its objects and its context map.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

struct chmFile;

namespace plendor {

class HelpFile {
public:
    explicit HelpFile(const QString& path);
    ~HelpFile();
    HelpFile(const HelpFile&) = delete;
    HelpFile& operator=(const HelpFile&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    // The bytes of one object such as "/rules.htm"; nothing when it is missing or unreadable.
    std::optional<QByteArray> object(const QString& name) const;
    // The object name of the topic mapped to this context id, or an empty string.
    QString topic(std::uint32_t context) const;
    // The context map as stored: each context id with the path the compiler wrote for it.
    QList<std::pair<std::uint32_t, QString>> contextMap() const;

private:
    chmFile* file_ = nullptr;
    mutable bool damaged_ = false;
};

}  // namespace plendor
