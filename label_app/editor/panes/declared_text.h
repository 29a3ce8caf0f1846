#pragma once
// Texts the kinds table declares (labels, choices, undo steps, command texts) as the window
// shows them: translated like every text a person reads.

#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QString>

namespace tagforge {

inline QString declared_text(std::string_view text) {
    const std::string source(text);
    return QCoreApplication::translate("tagforge::ItemKind", source.c_str());
}

}  // namespace tagforge
