#include "engine/core/Log.h"

int main() {
    engine::Log::Info("grvn");
    return 0;
}
