// The two sets of class codes: what the dictionary says of a stem, and what the lookup says of a word.
#pragma once

namespace zelto::corvant {

// The endings that a stem takes.
enum class Paradigma {
    MaschileInvariabile,
    MaschileInA,
    MaschileInO,
    MaschileInE,
    FemminileInvariabile,
    FemminileInA,
    FemminileInO,
    FemminileInE,
    FemminileInIa,
    AggettivoInO = 10,
    AggettivoInE,
    AggettivoInvariabile,
    ComuneInA, // artista, artisti, artiste
    ProprioMaschile = 15,
    ProprioFemminile,
    FormaVerbale = 20, // stored whole
    Are,
    Ere,
    Ire,
    IreConIsco,
    PassatoRemoto,
    CiareGiare, // the stem lacks the i
    Arre,
    Orre,
    Urre,
    EreContratto, // vedrò
    Venire,
    Tenere,
    EreDifettivo, // without the forms in -o, -ono, -a and -ano
    IreDifettivo,
    Participio,
    Altro = 80,
    Abbreviazione,
    PrimaParticella, // articles and their kin, which keep their code as a Classe
    UltimaParticella = 87,
    MaiIntera = 90,
    InizioLocuzione = 99,
};

// A verb form has the code of its Paradigma.
enum class Classe {
    Sconosciuta,
    MaschileInvariabile,
    MaschileSingolare,
    MaschilePlurale,
    FemminileInvariabile,
    FemminileSingolare,
    FemminilePlurale,
    ProprioMaschile = 8,
    ProprioFemminile,
    Uno = 11,
    AggettivoMaschile,
    AggettivoMaschilePlurale,
    AggettivoFemminileDaE, // of an adjective in -e, whose feminine plural is then AggettivoFemminile
    AggettivoFemminile,
    AggettivoFemminilePlurale,
    ComuneSingolare,
    ComunePlurale,
    PrimoVerbo = 20,
    UltimoVerbo = 39,
    Numero = 70,
    Altra = 80,
    Abbreviazione,
    ArticoloMaschile,
    ArticoloMaschilePlurale,
    ArticoloEliso,
    ArticoloFemminile,
    ArticoloFemminilePlurale,
    Particella,
    InizioLocuzione = 99,
};

enum class Genere { Qualsiasi, Maschile, Femminile };

constexpr bool Verbale(Classe classe)
{
    return classe >= Classe::PrimoVerbo && classe <= Classe::UltimoVerbo;
}

constexpr Genere GenereClasse(Classe classe)
{
    using enum Classe;
    const auto tra = [classe](Classe prima, Classe ultima) { return classe >= prima && classe <= ultima; };
    if (tra(MaschileInvariabile, MaschilePlurale) || classe == ProprioMaschile ||
        tra(Uno, AggettivoMaschilePlurale) || tra(ArticoloMaschile, ArticoloMaschilePlurale))
        return Genere::Maschile;
    if (tra(FemminileInvariabile, FemminilePlurale) || classe == ProprioFemminile ||
        tra(AggettivoFemminileDaE, AggettivoFemminilePlurale) ||
        tra(ArticoloFemminile, ArticoloFemminilePlurale))
        return Genere::Femminile;
    return Genere::Qualsiasi;
}

} // namespace zelto::corvant
