#include "platform/Commands.h"

#include <algorithm>
#include <cctype>

const Commands::Op* Commands::Find(const std::string& name) const {
    auto it = ops_.find(name);
    return it == ops_.end() ? nullptr : &it->second;
}

Panel* Commands::Find_panel(const std::string& name) const {
    auto it = panels_.find(name);
    return it == panels_.end() ? nullptr : it->second;
}

int32_t Commands::To_int(const std::string& s) {
    int32_t v;
    if (!num::Parse_int(s, v)) throw Command_error("not an integer: " + s);
    return v;
}

int64_t Commands::To_long(const std::string& s) {
    int64_t v;
    if (!num::Parse_long(s, v)) throw Command_error("not an integer: " + s);
    return v;
}

float Commands::To_float(const std::string& s) {
    float v;
    if (!num::Parse_float(s, v)) throw Command_error("not a number: " + s);
    return v;
}

bool Commands::To_bool(const std::string& s) {
    bool v;
    if (!num::Parse_bool(s, v)) throw Command_error("not true or false: " + s);
    return v;
}
