/*
 * Keeps the people of the game as constant rows and turns them into the records that are drawn.
 * The constructor copies the rows into lista; Sortear picks one category out of Categorias and
 * passes it to PersonajeCategoria, which picks a record inside it. Before the record is returned,
 * FormaMostrada rewrites its name with CambiarCaja and QuitAccents, which work on the bytes of
 * UTF-8 text. The rewrite is stored in lista too, so DebugEstadisticas, which logs counts over
 * lista, sees drawn names in their new form.
 */
#include "games/puzzles/036_AdivinarPersonaje/Personajes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/random/Shuffle.h"
#include "platform/core/Log.h"

namespace N036_AdivinarPersonaje {
namespace {

// One row of the table. Pointers to literals let kTabla be a compile-time constant. Rows are
// filled by position, and six of the seven fields have the same type, so two swapped cells would
// still compile: keep name, level, sex, category, sport, country, year.
struct Fila {
    // The name in mixed case, possibly with accents, in UTF-8. It needs no preparation here,
    // because FormaMostrada makes the upper-case plain form when the record is drawn.
    const char* nombre;
    // Every row holds 1, and neither Sortear nor PersonajeCategoria looks at it, so changing it
    // has no effect on which person is drawn.
    int nivel;
    // Has to be "M" or "F" in upper case, the two keys of kIconosSexo.
    const char* sexo;
    // PersonajeCategoria compares this text exactly, so "Sport" and "sport" would be two
    // categories with separate draws. A new spelling becomes a new category by itself, since
    // Categorias gathers the values from the records; its icon key belongs in kIconosCategorias.
    const char* categoria;
    // For a "sport" row, the text must be spelled like a key of kIconosSubcategorias, spaces
    // included, as in "ice hockey".
    const char* subcategoria;
    // Lower case, spelled like the keys of kIconosBanderas: "holland" and "united kingdom" match
    // there, while another name for the same country would not.
    const char* pais;
    // Kept as text because nothing here calculates with it. Its length varies: the rows run from
    // "849" to "2004", so code that shows it can't count on four digits.
    const char* nacimiento;
};

// The people, in the constructor's order of fields.
constexpr Fila kTabla[] = {
    // sport, motoring
    {"Lewis Hamilton", 1, "M", "sport", "motoring", "united kingdom", "1985"},
    {"Michael Schumacher", 1, "M", "sport", "motoring", "germany", "1969"},
    {"Fernando Alonso", 1, "M", "sport", "motoring", "spain", "1981"},
    {"Ayrton Senna", 1, "M", "sport", "motoring", "brazil", "1960"},
    {"Max Verstappen", 1, "M", "sport", "motoring", "holland", "1997"},
    {"Sebastian Vettel", 1, "M", "sport", "motoring", "germany", "1987"},
    {"Niki Lauda", 1, "M", "sport", "motoring", "austria", "1949"},
    {"Alain Prost", 1, "M", "sport", "motoring", "france", "1955"},
    // sport, tennis
    {"Rafael Nadal", 1, "M", "sport", "tennis", "spain", "1986"},
    {"Roger Federer", 1, "M", "sport", "tennis", "switzerland", "1981"},
    {"Novak Djokovic", 1, "M", "sport", "tennis", "serbia", "1987"},
    {"Serena Williams", 1, "F", "sport", "tennis", "united states", "1981"},
    {"Andy Murray", 1, "M", "sport", "tennis", "united kingdom", "1987"},
    {"Andre Agassi", 1, "M", "sport", "tennis", "united states", "1970"},
    {"Coco Gauff", 1, "F", "sport", "tennis", "united states", "2004"},
    {"Pete Sampras", 1, "M", "sport", "tennis", "united states", "1971"},
    // sport, athletics
    {"Usain Bolt", 1, "M", "sport", "athletics", "jamaica", "1986"},
    {"Carl Lewis", 1, "M", "sport", "athletics", "united states", "1961"},
    {"Mo Farah", 1, "M", "sport", "athletics", "united kingdom", "1983"},
    {"Eliud Kipchoge", 1, "M", "sport", "athletics", "kenya", "1984"},
    {"Haile Gebrselassie", 1, "M", "sport", "athletics", "ethiopia", "1973"},
    {"Jesse Owens", 1, "M", "sport", "athletics", "united states", "1913"},
    {"Allyson Felix", 1, "F", "sport", "athletics", "united states", "1985"},
    // sport, cycling
    {"Miguel Indurain", 1, "M", "sport", "cycling", "spain", "1964"},
    {"Eddy Merckx", 1, "M", "sport", "cycling", "belgium", "1945"},
    {"Lance Armstrong", 1, "M", "sport", "cycling", "united states", "1971"},
    {"Chris Froome", 1, "M", "sport", "cycling", "united kingdom", "1985"},
    {"Bernard Hinault", 1, "M", "sport", "cycling", "france", "1954"},
    {"Alberto Contador", 1, "M", "sport", "cycling", "spain", "1982"},
    {"Marco Pantani", 1, "M", "sport", "cycling", "italy", "1970"},
    // sport, football
    {"Lionel Messi", 1, "M", "sport", "football", "argentina", "1987"},
    {"Cristiano Ronaldo", 1, "M", "sport", "football", "portugal", "1985"},
    {"Diego Maradona", 1, "M", "sport", "football", "argentina", "1960"},
    {"Zinedine Zidane", 1, "M", "sport", "football", "france", "1972"},
    {"David Beckham", 1, "M", "sport", "football", "united kingdom", "1975"},
    {"Luka Modric", 1, "M", "sport", "football", "croatia", "1985"},
    {"Zlatan Ibrahimovic", 1, "M", "sport", "football", "sweden", "1981"},
    // sport, basketball
    {"Michael Jordan", 1, "M", "sport", "basketball", "united states", "1963"},
    {"LeBron James", 1, "M", "sport", "basketball", "united states", "1984"},
    {"Kobe Bryant", 1, "M", "sport", "basketball", "united states", "1978"},
    {"Pau Gasol", 1, "M", "sport", "basketball", "spain", "1980"},
    {"Yao Ming", 1, "M", "sport", "basketball", "china", "1980"},
    {"Arvydas Sabonis", 1, "M", "sport", "basketball", "lithuania", "1964"},
    // sport, skiing
    {"Lindsey Vonn", 1, "F", "sport", "skiing", "united states", "1984"},
    {"Mikaela Shiffrin", 1, "F", "sport", "skiing", "united states", "1995"},
    {"Hermann Maier", 1, "M", "sport", "skiing", "austria", "1972"},
    {"Ingemar Stenmark", 1, "M", "sport", "skiing", "sweden", "1956"},
    // sport, swimming
    {"Michael Phelps", 1, "M", "sport", "swimming", "united states", "1985"},
    {"Mark Spitz", 1, "M", "sport", "swimming", "united states", "1950"},
    {"Ian Thorpe", 1, "M", "sport", "swimming", "australia", "1982"},
    {"Katie Ledecky", 1, "F", "sport", "swimming", "united states", "1997"},
    // sport, boxing
    {"Muhammad Ali", 1, "M", "sport", "boxing", "united states", "1942"},
    {"Mike Tyson", 1, "M", "sport", "boxing", "united states", "1966"},
    {"Manny Pacquiao", 1, "M", "sport", "boxing", "philippines", "1978"},
    // sport, gymnastics
    {"Simone Biles", 1, "F", "sport", "gymnastics", "united states", "1997"},
    {"Nadia Comaneci", 1, "F", "sport", "gymnastics", "romania", "1961"},
    {"Kohei Uchimura", 1, "M", "sport", "gymnastics", "japan", "1989"},
    // sport, ice hockey
    {"Wayne Gretzky", 1, "M", "sport", "ice hockey", "canada", "1961"},
    {"Sidney Crosby", 1, "M", "sport", "ice hockey", "canada", "1987"},
    {"Alexander Ovechkin", 1, "M", "sport", "ice hockey", "russia", "1985"},
    // sport, motorcycling
    {"Valentino Rossi", 1, "M", "sport", "motorcycling", "italy", "1979"},
    {"Marc Marquez", 1, "M", "sport", "motorcycling", "spain", "1993"},
    {"Mick Doohan", 1, "M", "sport", "motorcycling", "australia", "1965"},
    // sport, american football
    {"Tom Brady", 1, "M", "sport", "american football", "united states", "1977"},
    {"Peyton Manning", 1, "M", "sport", "american football", "united states", "1976"},
    // sport, golf
    {"Tiger Woods", 1, "M", "sport", "golf", "united states", "1975"},
    {"Seve Ballesteros", 1, "M", "sport", "golf", "spain", "1957"},
    // sport, baseball
    {"Babe Ruth", 1, "M", "sport", "baseball", "united states", "1895"},
    // sport, handball
    {"Mikkel Hansen", 1, "M", "sport", "handball", "denmark", "1987"},
    // sport, judo
    {"Teddy Riner", 1, "M", "sport", "judo", "france", "1989"},
    // sport, martial arts
    {"Bruce Lee", 1, "M", "sport", "martial arts", "united states", "1940"},
    // sport, rugby
    {"Jonah Lomu", 1, "M", "sport", "rugby", "new zealand", "1975"},
    // sport, surf
    {"Kelly Slater", 1, "M", "sport", "surf", "united states", "1972"},
    // sport, weightlifting
    {"Naim Suleymanoglu", 1, "M", "sport", "weightlifting", "turkey", "1967"},
    // cinema
    {"Tom Hanks", 1, "M", "cinema", "", "united states", "1956"},
    {"Brad Pitt", 1, "M", "cinema", "", "united states", "1963"},
    {"Leonardo DiCaprio", 1, "M", "cinema", "", "united states", "1974"},
    {"Johnny Depp", 1, "M", "cinema", "", "united states", "1963"},
    {"Tom Cruise", 1, "M", "cinema", "", "united states", "1962"},
    {"Robert De Niro", 1, "M", "cinema", "", "united states", "1943"},
    {"Al Pacino", 1, "M", "cinema", "", "united states", "1940"},
    {"Morgan Freeman", 1, "M", "cinema", "", "united states", "1937"},
    {"Denzel Washington", 1, "M", "cinema", "", "united states", "1954"},
    {"Will Smith", 1, "M", "cinema", "", "united states", "1968"},
    {"Steven Spielberg", 1, "M", "cinema", "", "united states", "1946"},
    {"Dwayne The Rock Johnson", 1, "M", "cinema", "", "united states", "1972"},
    {"Clint Eastwood", 1, "M", "cinema", "", "united states", "1930"},
    {"Marlon Brando", 1, "M", "cinema", "", "united states", "1924"},
    {"Harrison Ford", 1, "M", "cinema", "", "united states", "1942"},
    {"Robin Williams", 1, "M", "cinema", "", "united states", "1951"},
    {"Charlie Chaplin", 1, "M", "cinema", "", "united kingdom", "1889"},
    {"Anthony Hopkins", 1, "M", "cinema", "", "united kingdom", "1937"},
    {"Daniel Radcliffe", 1, "M", "cinema", "", "united kingdom", "1989"},
    {"Sean Connery", 1, "M", "cinema", "", "united kingdom", "1930"},
    {"Alfred Hitchcock", 1, "M", "cinema", "", "united kingdom", "1899"},
    {"Sacha Baron Cohen", 1, "M", "cinema", "", "united kingdom", "1971"},
    {"Jackie Chan", 1, "M", "cinema", "", "china", "1954"},
    {"Hayao Miyazaki", 1, "M", "cinema", "", "japan", "1941"},
    {"Sebastian Stan", 1, "M", "cinema", "", "romania", "1982"},
    {"Shah Rukh Khan", 1, "M", "cinema", "", "india", "1965"},
    {"Pierce Brosnan", 1, "M", "cinema", "", "ireland", "1953"},
    {"Cillian Murphy", 1, "M", "cinema", "", "ireland", "1976"},
    {"Guillermo del Toro", 1, "M", "cinema", "", "mexico", "1964"},
    {"Arnold Schwarzenegger", 1, "M", "cinema", "", "austria", "1947"},
    {"Hugh Jackman", 1, "M", "cinema", "", "australia", "1968"},
    {"Rodrigo Santoro", 1, "M", "cinema", "", "brazil", "1975"},
    {"Keanu Reeves", 1, "M", "cinema", "", "canada", "1964"},
    {"Jim Carrey", 1, "M", "cinema", "", "canada", "1962"},
    {"Ryan Gosling", 1, "M", "cinema", "", "canada", "1980"},
    {"Roberto Benigni", 1, "M", "cinema", "", "italy", "1952"},
    {"Antonio Banderas", 1, "M", "cinema", "", "spain", "1960"},
    {"Javier Bardem", 1, "M", "cinema", "", "spain", "1969"},
    {"Pedro Almodovar", 1, "M", "cinema", "", "spain", "1949"},
    {"Alain Delon", 1, "M", "cinema", "", "france", "1935"},
    {"Jean Reno", 1, "M", "cinema", "", "france", "1948"},
    {"Marilyn Monroe", 1, "F", "cinema", "", "united states", "1926"},
    {"Meryl Streep", 1, "F", "cinema", "", "united states", "1949"},
    {"Julia Roberts", 1, "F", "cinema", "", "united states", "1967"},
    {"Angelina Jolie", 1, "F", "cinema", "", "united states", "1975"},
    {"Scarlett Johansson", 1, "F", "cinema", "", "united states", "1984"},
    {"Jennifer Lawrence", 1, "F", "cinema", "", "united states", "1990"},
    {"Natalie Portman", 1, "F", "cinema", "", "united states", "1981"},
    {"Sandra Bullock", 1, "F", "cinema", "", "united states", "1964"},
    {"Jodie Foster", 1, "F", "cinema", "", "united states", "1962"},
    {"Halle Berry", 1, "F", "cinema", "", "united states", "1966"},
    {"Anne Hathaway", 1, "F", "cinema", "", "united states", "1982"},
    {"Sarah Jessica Parker", 1, "F", "cinema", "", "united states", "1965"},
    {"Jamie Lee Curtis", 1, "F", "cinema", "", "united states", "1958"},
    {"Emma Stone", 1, "F", "cinema", "", "united states", "1988"},
    {"Jennifer Aniston", 1, "F", "cinema", "", "united states", "1969"},
    {"Whoopi Goldberg", 1, "F", "cinema", "", "united states", "1955"},
    {"Grace Kelly", 1, "F", "cinema", "", "united states", "1929"},
    {"Audrey Hepburn", 1, "F", "cinema", "", "united kingdom", "1929"},
    {"Emma Watson", 1, "F", "cinema", "", "united kingdom", "1990"},
    {"Kate Winslet", 1, "F", "cinema", "", "united kingdom", "1975"},
    {"Keira Knightley", 1, "F", "cinema", "", "united kingdom", "1985"},
    {"Helena Bonham Carter", 1, "F", "cinema", "", "united kingdom", "1966"},
    {"Emma Thompson", 1, "F", "cinema", "", "united kingdom", "1959"},
    {"Judi Dench", 1, "F", "cinema", "", "united kingdom", "1934"},
    {"Elizabeth Taylor", 1, "F", "cinema", "", "united kingdom", "1932"},
    {"Julie Andrews", 1, "F", "cinema", "", "united kingdom", "1935"},
    {"Charlize Theron", 1, "F", "cinema", "", "south africa", "1975"},
    {"Ursula Andress", 1, "F", "cinema", "", "switzerland", "1936"},
    {"Salma Hayek", 1, "F", "cinema", "", "mexico", "1966"},
    {"Greta Garbo", 1, "F", "cinema", "", "sweden", "1905"},
    {"Ingrid Bergman", 1, "F", "cinema", "", "sweden", "1915"},
    {"Nicole Kidman", 1, "F", "cinema", "", "australia", "1967"},
    {"Cate Blanchett", 1, "F", "cinema", "", "australia", "1969"},
    {"Margot Robbie", 1, "F", "cinema", "", "australia", "1990"},
    {"Sophia Loren", 1, "F", "cinema", "", "italy", "1934"},
    {"Monica Bellucci", 1, "F", "cinema", "", "italy", "1964"},
    {"Marlene Dietrich", 1, "F", "cinema", "", "germany", "1901"},
    {"Diane Kruger", 1, "F", "cinema", "", "germany", "1976"},
    {"Penélope Cruz", 1, "F", "cinema", "", "spain", "1974"},
    {"Brigitte Bardot", 1, "F", "cinema", "", "france", "1934"},
    {"Marion Cotillard", 1, "F", "cinema", "", "france", "1975"},
    {"Audrey Tautou", 1, "F", "cinema", "", "france", "1976"},
    // music
    {"Freddie Mercury", 1, "M", "music", "", "united kingdom", "1946"},
    {"John Lennon", 1, "M", "music", "", "united kingdom", "1940"},
    {"Paul McCartney", 1, "M", "music", "", "united kingdom", "1942"},
    {"Mick Jagger", 1, "M", "music", "", "united kingdom", "1943"},
    {"Elton John", 1, "M", "music", "", "united kingdom", "1947"},
    {"David Bowie", 1, "M", "music", "", "united kingdom", "1947"},
    {"Ed Sheeran", 1, "M", "music", "", "united kingdom", "1991"},
    {"Andrew Lloyd Webber", 1, "M", "music", "", "united kingdom", "1948"},
    {"Michael Jackson", 1, "M", "music", "", "united states", "1958"},
    {"Elvis Presley", 1, "M", "music", "", "united states", "1935"},
    {"Bob Dylan", 1, "M", "music", "", "united states", "1941"},
    {"Frank Sinatra", 1, "M", "music", "", "united states", "1915"},
    {"Jimi Hendrix", 1, "M", "music", "", "united states", "1942"},
    {"Kurt Cobain", 1, "M", "music", "", "united states", "1967"},
    {"Bruno Mars", 1, "M", "music", "", "united states", "1985"},
    {"Bob Marley", 1, "M", "music", "", "jamaica", "1945"},
    {"Edvard Grieg", 1, "M", "music", "", "norway", "1843"},
    {"Luis Miguel", 1, "M", "music", "", "mexico", "1970"},
    {"Wolfgang Amadeus Mozart", 1, "M", "music", "", "austria", "1756"},
    {"Pyotr Tchaikovsky", 1, "M", "music", "", "russia", "1840"},
    {"Caetano Veloso", 1, "M", "music", "", "brazil", "1942"},
    {"Roberto Carlos", 1, "M", "music", "", "brazil", "1941"},
    {"Justin Bieber", 1, "M", "music", "", "canada", "1994"},
    {"Luciano Pavarotti", 1, "M", "music", "", "italy", "1935"},
    {"Antonio Vivaldi", 1, "M", "music", "", "italy", "1678"},
    {"Ludwig van Beethoven", 1, "M", "music", "", "germany", "1770"},
    {"Johann Sebastian Bach", 1, "M", "music", "", "germany", "1685"},
    {"Richard Wagner", 1, "M", "music", "", "germany", "1813"},
    {"Julio Iglesias", 1, "M", "music", "", "spain", "1943"},
    {"Enrique Iglesias", 1, "M", "music", "", "spain", "1975"},
    {"Alejandro Sanz", 1, "M", "music", "", "spain", "1968"},
    {"Paco de Lucia", 1, "M", "music", "", "spain", "1947"},
    {"David Guetta", 1, "M", "music", "", "france", "1967"},
    {"Whitney Houston", 1, "F", "music", "", "united states", "1963"},
    {"Mariah Carey", 1, "F", "music", "", "united states", "1969"},
    {"Taylor Swift", 1, "F", "music", "", "united states", "1989"},
    {"Lady Gaga", 1, "F", "music", "", "united states", "1986"},
    {"Britney Spears", 1, "F", "music", "", "united states", "1981"},
    {"Aretha Franklin", 1, "F", "music", "", "united states", "1942"},
    {"Billie Eilish", 1, "F", "music", "", "united states", "2001"},
    {"Ariana Grande", 1, "F", "music", "", "united states", "1993"},
    {"Katy Perry", 1, "F", "music", "", "united states", "1984"},
    {"Tina Turner", 1, "F", "music", "", "united states", "1939"},
    {"Jennifer Lopez", 1, "F", "music", "", "united states", "1969"},
    {"Adele Adkins", 1, "F", "music", "", "united kingdom", "1988"},
    {"Amy Winehouse", 1, "F", "music", "", "united kingdom", "1983"},
    {"Dua Lipa", 1, "F", "music", "", "united kingdom", "1995"},
    {"Lalisa Manobal", 1, "F", "music", "", "thailand", "1997"},
    {"Kylie Minogue", 1, "F", "music", "", "australia", "1968"},
    {"Celine Dion", 1, "F", "music", "", "canada", "1968"},
    {"Edith Piaf", 1, "F", "music", "", "france", "1915"},
    // politician
    {"Barack Obama", 1, "M", "politician", "", "united states", "1961"},
    {"Donald Trump", 1, "M", "politician", "", "united states", "1946"},
    {"Joe Biden", 1, "M", "politician", "", "united states", "1942"},
    {"Abraham Lincoln", 1, "M", "politician", "", "united states", "1809"},
    {"George Washington", 1, "M", "politician", "", "united states", "1732"},
    {"John Kennedy", 1, "M", "politician", "", "united states", "1917"},
    {"Martin Luther King Junior", 1, "M", "politician", "", "united states", "1929"},
    {"Winston Churchill", 1, "M", "politician", "", "united kingdom", "1874"},
    {"Tony Blair", 1, "M", "politician", "", "united kingdom", "1953"},
    {"Alfred the Great", 1, "M", "politician", "", "united kingdom", "849"},
    {"Salvador Allende", 1, "M", "politician", "", "chile", "1908"},
    {"Joko Widodo", 1, "M", "politician", "", "indonesia", "1961"},
    {"Nelson Mandela", 1, "M", "politician", "", "south africa", "1918"},
    {"Rafael Correa", 1, "M", "politician", "", "ecuador", "1963"},
    {"Nayib Bukele", 1, "M", "politician", "", "el salvador", "1981"},
    {"Volodymyr Zelensky", 1, "M", "politician", "", "ukraine", "1978"},
    {"Mahatma Gandhi", 1, "M", "politician", "", "india", "1869"},
    {"Vladimir Putin", 1, "M", "politician", "", "russia", "1952"},
    {"Mikhail Gorbachev", 1, "M", "politician", "", "russia", "1931"},
    {"Lula da Silva", 1, "M", "politician", "", "brazil", "1945"},
    {"Justin Trudeau", 1, "M", "politician", "", "canada", "1971"},
    {"Otto von Bismarck", 1, "M", "politician", "", "germany", "1815"},
    {"Helmut Kohl", 1, "M", "politician", "", "germany", "1930"},
    {"Mariano Rajoy", 1, "M", "politician", "", "spain", "1955"},
    {"Napoleon Bonaparte", 1, "M", "politician", "", "france", "1769"},
    {"Charles de Gaulle", 1, "M", "politician", "", "france", "1890"},
    {"Emmanuel Macron", 1, "M", "politician", "", "france", "1977"},
    {"Hillary Clinton", 1, "F", "politician", "", "united states", "1947"},
    {"Kamala Harris", 1, "F", "politician", "", "united states", "1964"},
    {"Michelle Obama", 1, "F", "politician", "", "united states", "1964"},
    {"Ruth Bader Ginsburg", 1, "F", "politician", "", "united states", "1933"},
    {"Margaret Thatcher", 1, "F", "politician", "", "united kingdom", "1925"},
    {"Theresa May", 1, "F", "politician", "", "united kingdom", "1956"},
    {"Michelle Bachelet", 1, "F", "politician", "", "chile", "1951"},
    {"Wangari Maathai", 1, "F", "politician", "", "kenya", "1940"},
    {"Dilma Rousseff", 1, "F", "politician", "", "brazil", "1947"},
    {"Angela Merkel", 1, "F", "politician", "", "germany", "1954"},
    {"Greta Thunberg", 1, "F", "politician", "", "sweden", "2003"},
    // science
    {"Isaac Newton", 1, "M", "science", "", "united kingdom", "1643"},
    {"Charles Darwin", 1, "M", "science", "", "united kingdom", "1809"},
    {"Stephen Hawking", 1, "M", "science", "", "united kingdom", "1942"},
    {"Alexander Fleming", 1, "M", "science", "", "united kingdom", "1881"},
    {"Alexander Graham Bell", 1, "M", "science", "", "united kingdom", "1847"},
    {"Alan Turing", 1, "M", "science", "", "united kingdom", "1912"},
    {"Tim Berners Lee", 1, "M", "science", "", "united kingdom", "1955"},
    {"James Watt", 1, "M", "science", "", "united kingdom", "1736"},
    {"Michael Faraday", 1, "M", "science", "", "united kingdom", "1791"},
    {"James Clerk Maxwell", 1, "M", "science", "", "united kingdom", "1831"},
    {"Edward Jenner", 1, "M", "science", "", "united kingdom", "1749"},
    {"Francis Crick", 1, "M", "science", "", "united kingdom", "1916"},
    {"Thomas Edison", 1, "M", "science", "", "united states", "1847"},
    {"Nikola Tesla", 1, "M", "science", "", "united states", "1856"},
    {"Neil Armstrong", 1, "M", "science", "", "united states", "1930"},
    {"Carl Sagan", 1, "M", "science", "", "united states", "1934"},
    {"Richard Feynman", 1, "M", "science", "", "united states", "1918"},
    {"Neil deGrasse Tyson", 1, "M", "science", "", "united states", "1958"},
    {"Benjamin Franklin", 1, "M", "science", "", "united states", "1706"},
    {"Orville Wright", 1, "M", "science", "", "united states", "1871"},
    {"Wilbur Wright", 1, "M", "science", "", "united states", "1867"},
    {"Bill Gates", 1, "M", "science", "", "united states", "1955"},
    {"Steve Jobs", 1, "M", "science", "", "united states", "1955"},
    {"Mark Zuckerberg", 1, "M", "science", "", "united states", "1984"},
    {"Elon Musk", 1, "M", "science", "", "united states", "1971"},
    {"Jeff Bezos", 1, "M", "science", "", "united states", "1964"},
    {"Henry Ford", 1, "M", "science", "", "united states", "1863"},
    {"Robert Oppenheimer", 1, "M", "science", "", "united states", "1904"},
    {"Edwin Hubble", 1, "M", "science", "", "united states", "1889"},
    {"Jonas Salk", 1, "M", "science", "", "united states", "1914"},
    {"Buzz Aldrin", 1, "M", "science", "", "united states", "1930"},
    {"Samuel Morse", 1, "M", "science", "", "united states", "1791"},
    {"Niels Bohr", 1, "M", "science", "", "denmark", "1885"},
    {"Nicolaus Copernicus", 1, "M", "science", "", "poland", "1473"},
    {"Gregor Mendel", 1, "M", "science", "", "czech republic", "1822"},
    {"Leonhard Euler", 1, "M", "science", "", "switzerland", "1707"},
    {"Carl Jung", 1, "M", "science", "", "switzerland", "1875"},
    {"Srinivasa Ramanujan", 1, "M", "science", "", "india", "1887"},
    {"Sigmund Freud", 1, "M", "science", "", "austria", "1856"},
    {"Dmitri Mendeleev", 1, "M", "science", "", "russia", "1834"},
    {"Yuri Gagarin", 1, "M", "science", "", "russia", "1934"},
    {"Alfred Nobel", 1, "M", "science", "", "sweden", "1833"},
    {"Alberto Santos Dumont", 1, "M", "science", "", "brazil", "1873"},
    {"Galileo Galilei", 1, "M", "science", "", "italy", "1564"},
    {"Leonardo da Vinci", 1, "M", "science", "", "italy", "1452"},
    {"Guglielmo Marconi", 1, "M", "science", "", "italy", "1874"},
    {"Enrico Fermi", 1, "M", "science", "", "italy", "1901"},
    {"Albert Einstein", 1, "M", "science", "", "germany", "1879"},
    {"Max Planck", 1, "M", "science", "", "germany", "1858"},
    {"Werner Heisenberg", 1, "M", "science", "", "germany", "1901"},
    {"Johannes Kepler", 1, "M", "science", "", "germany", "1571"},
    {"Carl Friedrich Gauss", 1, "M", "science", "", "germany", "1777"},
    {"Robert Koch", 1, "M", "science", "", "germany", "1843"},
    {"Karl Benz", 1, "M", "science", "", "germany", "1844"},
    {"Johannes Gutenberg", 1, "M", "science", "", "germany", "1400"},
    {"Santiago Ramon y Cajal", 1, "M", "science", "", "spain", "1852"},
    {"Severo Ochoa", 1, "M", "science", "", "spain", "1905"},
    {"Louis Pasteur", 1, "M", "science", "", "france", "1822"},
    {"Blaise Pascal", 1, "M", "science", "", "france", "1623"},
    {"Antoine Lavoisier", 1, "M", "science", "", "france", "1743"},
    {"Pierre Curie", 1, "M", "science", "", "france", "1859"},
    {"Ada Lovelace", 1, "F", "science", "", "united kingdom", "1815"},
    {"Rosalind Franklin", 1, "F", "science", "", "united kingdom", "1920"},
    {"Jane Goodall", 1, "F", "science", "", "united kingdom", "1934"},
    {"Marie Curie", 1, "F", "science", "", "poland", "1867"},
    // influencer
    {"Jimmy Donaldson", 1, "M", "influencer", "", "united states", "1998"},
    {"Logan Paul", 1, "M", "influencer", "", "united states", "1995"},
    {"Jake Paul", 1, "M", "influencer", "", "united states", "1997"},
    {"Zach King", 1, "M", "influencer", "", "united states", "1990"},
    {"Tyler Blevins", 1, "M", "influencer", "", "united states", "1991"},
    {"Mark Fischbach", 1, "M", "influencer", "", "united states", "1989"},
    {"Casey Neistat", 1, "M", "influencer", "", "united states", "1981"},
    {"James Charles", 1, "M", "influencer", "", "united states", "1999"},
    {"David Dobrik", 1, "M", "influencer", "", "united states", "1996"},
    {"Jeffree Star", 1, "M", "influencer", "", "united states", "1985"},
    {"Kai Cenat", 1, "M", "influencer", "", "united states", "2001"},
    {"Joe Rogan", 1, "M", "influencer", "", "united states", "1967"},
    {"Olajide Olatunji", 1, "M", "influencer", "", "united kingdom", "1993"},
    {"Joe Sugg", 1, "M", "influencer", "", "united kingdom", "1991"},
    {"Atta Halilintar", 1, "M", "influencer", "", "indonesia", "1994"},
    {"Sean McLoughlin", 1, "M", "influencer", "", "ireland", "1990"},
    {"Luisito Comunica", 1, "M", "influencer", "", "mexico", "1991"},
    {"Felix Kjellberg", 1, "M", "influencer", "", "sweden", "1989"},
    {"Whindersson Nunes", 1, "M", "influencer", "", "brazil", "1995"},
    {"Khaby Lame", 1, "M", "influencer", "", "italy", "2000"},
    {"Ibai Llanos", 1, "M", "influencer", "", "spain", "1995"},
    {"Lucas Hauchard", 1, "M", "influencer", "", "france", "1996"},
    {"Kim Kardashian", 1, "F", "influencer", "", "united states", "1980"},
    {"Kylie Jenner", 1, "F", "influencer", "", "united states", "1997"},
    {"Addison Rae", 1, "F", "influencer", "", "united states", "2000"},
    {"Zoe Sugg", 1, "F", "influencer", "", "united kingdom", "1990"},
    {"Bella Poarch", 1, "F", "influencer", "", "philippines", "1997"},
    {"Lele Pons", 1, "F", "influencer", "", "venezuela", "1996"},
    {"Chiara Ferragni", 1, "F", "influencer", "", "italy", "1987"},
    {"Lilly Singh", 1, "F", "influencer", "", "canada", "1988"},
};

// The accented lower-case vowels (two bytes each in UTF-8) and the plain vowel for each group.
struct GrupoAcentos {
    // Acute, grave, diaeresis and circumflex, in that order, though the order has no effect on the
    // result. The escapes must be compiled to UTF-8 bytes, because the names are searched for
    // exactly these byte pairs.
    std::array<const char*, 4> acentuadas;
    // A single ASCII byte, so each replacement makes the text one byte shorter.
    char llana;
};
// Only lower-case forms are listed, which is why FormaMostrada lowers the name before it calls
// QuitAccents. Letters outside these groups, such as ñ, ç or ã, are not reduced and keep their two
// bytes through to the display form.
constexpr GrupoAcentos kAcentos[] = {
    {{"\u00e1", "\u00e0", "\u00e4", "\u00e2"}, 'a'},
    {{"\u00e9", "\u00e8", "\u00eb", "\u00ea"}, 'e'},
    {{"\u00ed", "\u00ec", "\u00ef", "\u00ee"}, 'i'},
    {{"\u00f3", "\u00f2", "\u00f6", "\u00f4"}, 'o'},
    {{"\u00fa", "\u00f9", "\u00fc", "\u00fb"}, 'u'},
};

// The Latin-1 letters are C3 followed by 80-9E (upper, but 97 is a sign) or A0-BE (lower, but B7).
constexpr unsigned char kLatin1 = 0xC3;
// Takes the second byte of a pair that starts with C3. Upper and lower case lie 0x20 apart, so
// 80-9E maps onto A0-BE. The multiplication sign, 97, has to be left out: adding 0x20 would give
// B7 and turn it into the division sign.
bool MayusculaLatin1(unsigned char b) { return b >= 0x80 && b <= 0x9E && b != 0x97; }
// The mirror of the test above, with B7, the division sign, left out for the same reason. The
// sharp s (9F) and the y with diaeresis (BF) fall outside both ranges, as neither has a partner
// 0x20 away, so they pass through unchanged in both directions.
bool MinusculaLatin1(unsigned char b) { return b >= 0xA0 && b <= 0xBE && b != 0xB7; }

// Changes the case of ASCII and Latin-1 letters, leaving every other byte as it is.
std::string CambiarCaja(const std::string& texto, bool aMayusculas) {
    // The work is done on a copy of the same length: a letter and its other case take the same
    // number of bytes, so bytes are overwritten in place and none is inserted or removed.
    std::string hecho = texto;
    // Walks over bytes, not characters. A two-byte Latin-1 letter is consumed in one turn by the
    // extra increment at the end of its branch.
    for (size_t i = 0; i < hecho.size(); ++i) {
        // Plain char may be signed, and then C3 would read as a negative number and pass the test
        // for ASCII. The unsigned copy makes the range checks hold. It also keeps the original
        // value while hecho[i] is being changed.
        const auto b = static_cast<unsigned char>(hecho[i]);
        if (b < 0x80) {
            // The two ASCII cases lie 32 apart: 'e' is 101 and becomes 69, 'E'. Spaces, digits and
            // punctuation fail the range test and stay.
            if (aMayusculas && b >= 'a' && b <= 'z') hecho[i] = char(b - 32);
            // The same step the other way, 'E' 69 to 'e' 101. The flag allows one direction per
            // call, so a letter can't be changed and then changed back.
            if (!aMayusculas && b >= 'A' && b <= 'Z') hecho[i] = char(b + 32);
        } else if (b == kLatin1 && i + 1 < hecho.size()) {
            // Reading the next byte is within bounds because the branch requires i + 1 to be
            // inside the text. A string cut off right after C3 therefore keeps that last byte as
            // it is.
            const auto siguiente = static_cast<unsigned char>(hecho[i + 1]);
            // The lead byte C3 stays and just the second one moves: é is C3 A9, and A9 - 20 gives
            // 89, so the pair becomes C3 89, É.
            if (aMayusculas && MinusculaLatin1(siguiente)) hecho[i + 1] = char(siguiente - 0x20);
            // The reverse: É, C3 89, becomes C3 A9, é. Characters with another lead byte never get
            // here, so letters beyond this block keep their case.
            if (!aMayusculas && MayusculaLatin1(siguiente)) hecho[i + 1] = char(siguiente + 0x20);
            // Steps over the second byte, which has been dealt with together with its lead byte.
            ++i;
        }
    }
    // Applying the same direction twice gives the same text as applying it once, which lets a name
    // already in display form go through FormaMostrada again.
    return hecho;
}

// Counts per value in order of first appearance.
using Recuento = std::vector<std::pair<std::string, int>>;
// Adds one to the entry for valor, or appends it with a count of 1. For "spain", "italy", "spain"
// the list ends as spain 2, italy 1. The order of first appearance is why this is a vector of
// pairs and not a sorted map.
void Contar(Recuento& recuento, const std::string& valor) {
    // A linear search is enough for the few dozen different values a column has. The comparison is
    // exact, so a misspelled value shows up in the log as an entry of its own.
    const auto hallado = std::find_if(recuento.begin(), recuento.end(), [&](const auto& par) { return par.first == valor; });
    // The iterator is not used after emplace_back, which may move the storage and leave it
    // invalid.
    if (hallado == recuento.end()) recuento.emplace_back(valor, 1);
    else hallado->second++;
}
// Logs the title, then one message per entry in the order Contar built, not sorted by count. An
// empty list logs the title alone.
void Escribir(const char* titulo, const Recuento& recuento) {
    engine::Log::Message(titulo);
    for (const auto& [valor, cuenta] : recuento) engine::Log::Message(valor + ": " + std::to_string(cuenta));
}

}  // namespace

// Builds lista in the order of kTabla, and that order decides the one Categorias returns. The
// table itself is constant; later changes to names are made in lista.
Personajes::Personajes() {
    // Room for all rows is set aside first, so the records, each with several strings, are not
    // moved about while the list grows.
    lista.reserve(std::size(kTabla));
    // The constructor takes the sex before the category, although Personaje declares those fields
    // the other way round; follow the constructor. Each cell is turned into a std::string, which
    // can't be built from a null pointer, so every cell needs a literal, even an empty one.
    for (const Fila& f : kTabla) lista.emplace_back(f.nombre, f.nivel, f.sexo, f.categoria, f.subcategoria, f.pais, f.nacimiento);
}

// Gathers the different categories by scanning the records, in order of first appearance: sport,
// cinema, music, politician, science, influencer for the present rows. Sortear relies on each one
// appearing once, otherwise a repeated category would be drawn more often.
std::vector<std::string> Personajes::Categorias() const {
    std::vector<std::string> categorias;
    for (const Personaje& p : lista)
        if (std::find(categorias.begin(), categorias.end(), p.categoria) == categorias.end()) categorias.push_back(p.categoria);
    // A category is listed because at least one record has it, so a value taken from here gives
    // PersonajeCategoria something to choose from.
    return categorias;
}

// Returns a copy of a random record of the category, with its name in display form. Nothing marks
// or removes a drawn record, so the same person can come up again in a later call. A caller that
// wants no repeats has to keep track of them itself.
Personaje Personajes::PersonajeCategoria(const std::string& categoria) {
    // The records' places are shuffled, so the pick changes the record in the table itself.
    std::vector<size_t> indices;
    // Collects positions instead of copies of the records, so that the chosen position can be used
    // to reach the record inside lista.
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].categoria == categoria) indices.push_back(i);
    // The shuffled list is assigned back because the result comes as a return value. Only its
    // first element is used, so this is a random pick of one position.
    indices = Utilidades::Shuffle<size_t>::ShuffleLista(indices);
    // With a category that no record has, the result is a default Personaje: empty texts and nivel
    // 1. The test must come before front(), which is undefined on an empty vector.
    if (indices.empty()) return {};
    // A reference, not a copy: the assignment below has to reach the record in lista.
    Personaje& elegido = lista[indices.front()];
    // Drawing a record a second time is harmless, since the display form of a display form is
    // itself: "PENELOPE" is lowered, has no accents to lose, and is raised to "PENELOPE" again.
    elegido.nombre = FormaMostrada(elegido.nombre);
    // The return type is a value, so the caller gets its own copy and can change it without
    // touching lista.
    return elegido;
}

// Draws in two steps, first the category, then the person, so categories weigh the same whatever
// their size. With an even shuffle, one of the 30 influencers comes up once in 6 x 30 = 180 draws,
// and one of the 83 cinema people once in 6 x 83 = 498.
Personaje Personajes::Sortear() {
    const std::vector<std::string> categorias = Utilidades::Shuffle<std::string>::ShuffleLista(Categorias());
    // Without records there are no categories, and a default Personaje is returned instead of
    // calling front() on an empty list.
    return categorias.empty() ? Personaje{} : PersonajeCategoria(categorias.front());
}

// Replaces the lower-case accented vowels of kAcentos by their plain vowel, one accented form at a
// time. Upper-case ones are not found, so É stays unless the text is lowered first. An accent
// stored as a separate combining character after a plain vowel is not matched either.
std::string Personajes::QuitAccents(const std::string& inputString) {
    std::string texto = inputString;
    for (const GrupoAcentos& grupo : kAcentos)
        for (const char* acentuada : grupo.acentuadas) {
            // A std::string gives the length in bytes, two here, which replace needs in order to
            // remove the whole letter and not half of it.
            const std::string buscada = acentuada;
            // In "penélope" the é is found at 3 and its two bytes become one 'e'. The rest moves
            // one place left, so at + 1 is 4, the 'l', and nothing is skipped. After a match in
            // last position, at + 1 equals the length, which find accepts and answers with npos.
            for (size_t at = texto.find(buscada); at != std::string::npos; at = texto.find(buscada, at + 1))
                texto.replace(at, buscada.size(), 1, grupo.llana);
        }
    // The result is as long as the input minus one byte for each vowel replaced.
    return texto;
}

// The order of the three steps matters: "Penélope" is lowered to "penélope", loses the accent as
// "penelope", and is raised to "PENELOPE". Without the first step an É would keep its accent.
// Spaces are left in place. Unaccented letters take one byte each, which suits the game's use of
// string positions as letter positions.
std::string Personajes::FormaMostrada(const std::string& nombre) {
    return CambiarCaja(QuitAccents(CambiarCaja(nombre, false)), true);
}

// Logs how many records each category, sport and country has, then the longest name. It changes
// nothing, but its output depends on earlier draws, because drawn names are already rewritten in
// lista.
void Personajes::DebugEstadisticas() const {
    Recuento categorias, subcategorias, paises;
    // Points into lista, which is not changed during the loop, so the address stays good until the
    // last line. It stays null if there are no records.
    const Personaje* masLargo = nullptr;
    for (const Personaje& p : lista) {
        Contar(categorias, p.categoria);
        Contar(subcategorias, p.subcategoria);
        Contar(paises, p.pais);
        // The null test comes first so that the first record is taken without reading through a
        // null pointer. The strict comparison keeps the earlier of two equally long names. Length
        // is in bytes: an é counts as two until its record has been drawn.
        if (!masLargo || p.nombre.size() > masLargo->nombre.size()) masLargo = &p;
    }
    // The three lists are written after the loop, when the counts are final.
    Escribir("CATEGORIAS:----", categorias);
    Escribir("SUBCATEGORIAS:----", subcategorias);
    Escribir("PAISES:----", paises);
    engine::Log::Message("MAX LONGITUD ---");
    // Skipped when lista is empty, leaving the title above without a value. Spaces count towards
    // the length; for the present rows the figure is 25.
    if (masLargo) engine::Log::Message(masLargo->nombre + ": " + std::to_string(masLargo->nombre.size()));
}

}  // namespace N036_AdivinarPersonaje
