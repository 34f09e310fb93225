// The activity's static methods behind each HostActivity call: the Java name, its JNI signature
// and the kind of its one argument. The C++ method names are the Java names.
#pragma once

namespace hullcraft::JniHostMethods {

enum class Argument { None, Text, Int, Double };

struct Method {
    const char* name;
    const char* signature;
    Argument argument;
};

inline constexpr const char* kActivityClass = "com/corvash/hullcraft/hullcraft";

//                                    Java name                 JNI signature             argument
inline constexpr Method kIgawAdbrixFTE{"igawAdbrixFTE",          "(Ljava/lang/String;)V", Argument::Text};
inline constexpr Method kIgawAdbrixRT{"igawAdbrixRT",            "(Ljava/lang/String;)V", Argument::Text};
inline constexpr Method kIgawStartSession{"igawStartSession",    "()V",                   Argument::None};
inline constexpr Method kIgawEndSession{"igawEndSession",        "()V",                   Argument::None};
inline constexpr Method kSetPush{"setPush",                      "(I)V",                  Argument::Int};
inline constexpr Method kSetClientPush{"setClientPush",          "()V",                   Argument::None};
inline constexpr Method kSetScreenKeepOn{"setScreenKeepOn",      "(I)V",                  Argument::Int};
inline constexpr Method kShare{"share",                          "(Ljava/lang/String;)V", Argument::Text};
inline constexpr Method kUpdateTopScore1{"updateTopScore1",      "(D)V",                  Argument::Double};
inline constexpr Method kUpdateTopScore2{"updateTopScore2",      "(D)V",                  Argument::Double};
inline constexpr Method kGooglePlayLeaderBoards{"GooglePlayLeaderBoards", "()V",          Argument::None};
inline constexpr Method kGoogleAchievement{"googleAchievement",  "(Ljava/lang/String;)V", Argument::Text};
inline constexpr Method kIgaworksPop{"igaworksPop",              "()V",                   Argument::None};

}  // namespace hullcraft::JniHostMethods
