#pragma once
// Marks a text in the Qt-free libraries that the window shows translated. The macro keeps the
// text as it is; Qt's lupdate finds it by this name and files it under the given context, where
// the editor looks it up (QCoreApplication::translate(context, text)).

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
