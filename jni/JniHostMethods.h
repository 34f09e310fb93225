// The activity's static methods behind each HostActivity call: the Java name, its JNI signature
// and the kind of its one argument. The C++ method names are the Java names.
#pragma once

namespace hullcraft::JniHostMethods {

enum class Argument { None, Text, Int, Double };

struct Method {
    const char* name;
    const char* signature;
    Argument argument;
    int slot;  // its place in kAll, where the bridge keeps its method id
};

inline constexpr const char* kActivityClass = "com/corvash/hullcraft/hullcraft";

//                                    Java name                 JNI signature             argument      slot
inline constexpr Method kIgawAdbrixFTE{"igawAdbrixFTE", "(Ljava/lang/String;)V", Argument::Text, 0};
inline constexpr Method kIgawAdbrixRT{"igawAdbrixRT", "(Ljava/lang/String;)V", Argument::Text, 1};
inline constexpr Method kIgawStartSession{"igawStartSession", "()V", Argument::None, 2};
inline constexpr Method kIgawEndSession{"igawEndSession", "()V", Argument::None, 3};
inline constexpr Method kSetPush{"setPush", "(I)V", Argument::Int, 4};
inline constexpr Method kSetClientPush{"setClientPush", "()V", Argument::None, 5};
inline constexpr Method kSetScreenKeepOn{"setScreenKeepOn", "(I)V", Argument::Int, 6};
inline constexpr Method kShare{"share", "(Ljava/lang/String;)V", Argument::Text, 7};
inline constexpr Method kUpdateTopScore1{"updateTopScore1", "(D)V", Argument::Double, 8};
inline constexpr Method kUpdateTopScore2{"updateTopScore2", "(D)V", Argument::Double, 9};
inline constexpr Method kGooglePlayLeaderBoards{"GooglePlayLeaderBoards", "()V", Argument::None, 10};
inline constexpr Method kGoogleAchievement{"googleAchievement", "(Ljava/lang/String;)V", Argument::Text, 11};
inline constexpr Method kIgaworksPop{"igaworksPop", "()V", Argument::None, 12};

inline constexpr Method kAll[] = {
    kIgawAdbrixFTE,   kIgawAdbrixRT,    kIgawStartSession,       kIgawEndSession,
    kSetPush,         kSetClientPush,   kSetScreenKeepOn,        kShare,
    kUpdateTopScore1, kUpdateTopScore2, kGooglePlayLeaderBoards, kGoogleAchievement,
    kIgaworksPop,
};
inline constexpr int kMethodCount = static_cast<int>(sizeof kAll / sizeof kAll[0]);

}  // namespace hullcraft::JniHostMethods
