// The program shows no C++ type names: the runtime's only use of its
// demangler is the message for an exception that nothing caught, which then
// names the type in its mangled form. Defined in the program itself, this
// keeps the runtime's demangler (about 46 KB) out of the executable.

#include <cstddef>

extern "C" char* __cxa_demangle(const char* /*mangled*/, char* /*buffer*/,
                                std::size_t* /*length*/, int* status) {
    if (status != nullptr)
        *status = -2;  // "not a valid name under the mangling rules"
    return nullptr;
}
