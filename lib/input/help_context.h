// The help context: the name of the help file that Shift+F1 reads.
#pragma once

#include <string>
#include <string_view>

namespace zelto {

inline std::string contestoAiuto;

void ImpostaContesto(std::string_view chiave);

// Brings the context back at the end of the scope; meanwhile it may be another.
class [[nodiscard]] PilaContesto {
public:
    PilaContesto() = default;
    explicit PilaContesto(std::string_view chiave) { ImpostaContesto(chiave); }
    ~PilaContesto() { ImpostaContesto(precedente_); }
    PilaContesto(const PilaContesto&) = delete;

private:
    std::string precedente_ = contestoAiuto;
};

} // namespace zelto
