/*
 * Fills a Spanish vocabulary object while it is being constructed, by handing over 19 pairs of
 * category name and word list, one AgregarCategoria call per pair. Each list travels as one long
 * text in which a comma and a space separate the words. The calls run straight through with no
 * condition or loop, so their order in the source is the order in which the categories arrive.
 * Many words occur in more than one list because Spanish uses them in several senses, so a word
 * alone does not tell which category it came from.
 */
#include "framework/words/PalabrasEs.h"

namespace Utilidades {

// The 19 Spanish categories, in their fixed order; accents are kept and removed on the way out.
PalabrasEs::PalabrasEs() {
    // The quoted pieces have no comma between them, so the compiler joins them into a single
    // argument. That is why each piece except the last ends in a comma and a space: "Lengua, "
    // followed by "Diente" becomes "Lengua, Diente", while without that ending the two would fuse
    // into "LenguaDiente". The last piece ends right after its word, so no empty item follows it.
    // Keep both habits when a list is extended or rewrapped.
    AgregarCategoria("cuerpo humano",
                     "Articulación, Boca, Brazo, Cabeza, Cara, Pelo, Ojo, Oreja, Oído, Nariz, Labio, Lengua, "
                     "Diente, Cuello, Garganta, Hombro, Codo, Mano, Dedo, Pulgar, Pecho, Espalda, Cintura, "
                     "Cadera, Estómago, Pierna, Muslo, Rodilla, Tobillo, Pie, Talón, Piel, Hueso, Músculo, "
                     "Corazón, Pulmón, Hígado, Cerebro, Sangre, Vena, Cráneo, Costilla, Mejilla, Frente, Ceja, "
                     "Ombligo");
    // This is the second call, and it must stay second: a call inserted above it would make it the
    // third and push back each category after it. Eight of its words come again under Alimento,
    // where the animal is meant as food: Cerdo, Cordero, Pavo, Pato, Gamba, Cangrejo, Calamar and
    // Pulpo. The live fish is Pez here and the one on the plate is Pescado there, so those two are
    // not interchangeable.
    AgregarCategoria("animales",
                     "Perro, Gato, Caballo, Vaca, Cerdo, Oveja, Cabra, Gallina, Pato, Ganso, Pavo, Conejo, "
                     "Ratón, Rata, Hámster, Ardilla, Zorro, Lobo, Oso, León, Tigre, Leopardo, Guepardo, "
                     "Jaguar, Pantera, Elefante, Jirafa, Cebra, Hipopótamo, Rinoceronte, Camello, Canguro, "
                     "Koala, Mono, Gorila, Chimpancé, Babuino, Ciervo, Alce, Reno, Búfalo, Bisonte, Burro, "
                     "Mula, Buey, Toro, Cordero, Cachorro, Murciélago, Erizo, Castor, Nutria, Tejón, Mofeta, "
                     "Mapache, Topo, Liebre, Lagarto, Serpiente, Cocodrilo, Caimán, Tortuga, Rana, Sapo, "
                     "Salamandra, Pez, Tiburón, Ballena, Delfín, Foca, Morsa, Pulpo, Calamar, Cangrejo, "
                     "Langosta, Gamba, Medusa, Águila, Halcón, Búho, Lechuza, Loro, Paloma, Gorrión, Cuervo, "
                     "Cisne, Pingüino, Avestruz, Flamenco, Pelícano, Gaviota, Pájaro, Colibrí, Abeja, Avispa, "
                     "Hormiga, Mosca, Mosquito, Mariposa, Polilla, Escorpión, Escarabajo, Mariquita, "
                     "Saltamontes, Grillo, Caracol, Gusano, Hiena, Panda, Llama");
    // Masculine and feminine forms are separate entries where both are wanted, as in Enfermero and
    // Enfermera or Secretario and Secretaria; nothing here derives one from the other. Other lists
    // may carry just one of the pair: Salud has Enfermera and La oficina has Secretaria. A change
    // to the spelling of a shared word therefore has to be made in each list that holds it.
    AgregarCategoria("profesion",
                     "Médico, Enfermero, Enfermera, Profesor, Maestro, Abogado, Ingeniero, Arquitecto, "
                     "Dentista, Piloto, Granjero, Agricultor, Panadero, Carnicero, Cocinero, Camarero, "
                     "Carpintero, Fontanero, Electricista, Mecánico, Pintor, Bombero, Policía, Soldado, "
                     "Marinero, Pescador, Periodista, Escritor, Actor, Actriz, Cantante, Músico, Bailarín, "
                     "Fotógrafo, Programador, Científico, Químico, Farmacéutico, Contable, Banquero, "
                     "Secretario, Secretaria, Recepcionista, Cajero, Vendedor, Bibliotecario, Cartero, "
                     "Conductor, Chófer, Juez, Jardinero, Peluquero, Barbero, Sastre, Veterinario, Cirujano, "
                     "Psicólogo, Traductor, Pastor, Astronauta");
    // Adjectives are given in the masculine singular or in a form that serves both genders, such
    // as Amable or Feliz. A new entry should follow this, since feminine forms like Alta are not
    // listed beside Alto. Paciente means patient in character here and a sick person under Salud,
    // and Trabajador returns under Economía as a noun.
    AgregarCategoria("describir gente",
                     "Alto, Bajo, Delgado, Gordo, Flaco, Joven, Viejo, Anciano, Guapo, Hermoso, Bonito, Feo, "
                     "Rubio, Moreno, Pelirrojo, Calvo, Fuerte, Débil, Amable, Simpático, Antipático, Tímido, "
                     "Gracioso, Divertido, Serio, Listo, Inteligente, Tonto, Perezoso, Vago, Trabajador, "
                     "Honesto, Educado, Maleducado, Grosero, Generoso, Egoísta, Valiente, Cobarde, Paciente, "
                     "Nervioso, Tranquilo, Feliz, Alegre, Triste, Enfadado, Orgulloso, Modesto, Humilde, "
                     "Curioso, Cuidadoso, Descuidado, Creativo, Leal, Celoso, Terco, Testarudo, Sensible, "
                     "Ambicioso, Encantador, Elegante, Ordenado, Desordenado, Rico, Pobre, Sabio, Cruel, "
                     "Cansado, Aburrido");
    // Aguacate is placed here and Tomate under the vegetables, so each has one home; the two lists
    // have no word in common. Lima and Granada are the words to watch: Lima is also a tool, a
    // capital and a city, and Granada is also a country and a city, each entered again in its own
    // list.
    AgregarCategoria("fruta",
                     "Aguacate, Albericoque, Arándano, Manzana, Plátano, Naranja, Limón, Lima, Uva, Pera, "
                     "Melocotón, Ciruela, Cereza, Fresa, Frambuesa, Mora, Mango, Papaya, Melón, Sandía, Kiwi, "
                     "Coco, Higo, Dátil, Granada, Pomelo, Mandarina, Guayaba, Lichi, Membrillo, Grosella");
    // The comma in "verdura, hortaliza" belongs to the category name, which is a separate argument
    // from the words. It does not start a second category, and code that splits the word list on
    // commas must not be applied to the name in the same way. The same holds for the other names
    // that contain a comma.
    AgregarCategoria("verdura, hortaliza",
                     "Zanahoria, Patata, Tomate, Cebolla, Ajo, Lechuga, Col, Repollo, Pepino, Pimiento, "
                     "Espinaca, Brócoli, Coliflor, Apio, Guisante, Judía, Maíz, Calabaza, Calabacín, "
                     "Berenjena, Rábano, Nabo, Remolacha, Puerro, Espárrago, Alcachofa, Seta, Acelga, "
                     "Chirivía, Batata");
    // The scope is wide: ingredients, dishes, drinks, spices and even meals such as Desayuno and
    // Cena. The fruits and vegetables of the two lists above are not repeated here, so Pimienta,
    // the spice, is present while Pimiento stays with the vegetables. Té has just two letters, the
    // shortest entry of this list, so code that assumes a minimum word length must allow for it.
    // Clavo is the spice here and the nail under Herramientas.
    AgregarCategoria("Alimento",
                     "Pan, Mantequilla, Queso, Leche, Huevo, Carne, Ternera, Cerdo, Jamón, Beicon, Salchicha, "
                     "Chorizo, Pollo, Cordero, Pescado, Arroz, Pasta, Espaguetis, Fideos, Sopa, Ensalada, "
                     "Bocadillo, Sándwich, Pizza, Hamburguesa, Filete, Bistec, Tarta, Pastel, Galleta, "
                     "Chocolate, Azúcar, Sal, Pimienta, Miel, Mermelada, Yogur, Nata, Crema, Aceite, Vinagre, "
                     "Harina, Cereales, Gachas, Tortita, Gofre, Tostada, Tortilla, Salsa, Kétchup, Mostaza, "
                     "Mayonesa, Empanada, Flan, Natillas, Postre, Helado, Caramelo, Golosina, Piruleta, "
                     "Palomitas, Cacahuete, Almendra, Nuez, Avellana, Anacardo, Pistacho, Pasa, Aceituna, "
                     "Tofu, Sushi, Curry, Guiso, Estofado, Asado, Parrillada, Barbacoa, Kebab, Taco, Burrito, "
                     "Paella, Cuscús, Hummus, Falafel, Cruasán, Magdalena, Bizcocho, Churro, Desayuno, "
                     "Almuerzo, Comida, Cena, Merienda, Aperitivo, Tapa, Zumo, Agua, Café, Té, Vino, Cerveza, "
                     "Limonada, Batido, Cacao, Caldo, Gazpacho, Salmorejo, Cocido, Fabada, Croqueta, "
                     "Albóndiga, Canela, Jengibre, Menta, Albahaca, Perejil, Orégano, Tomillo, Romero, "
                     "Azafrán, Pimentón, Clavo, Pavo, Pato, Salmón, Atún, Merluza, Bacalao, Sardina, Anchoa, "
                     "Gamba, Cangrejo, Mejillón, Calamar, Pulpo, Paté, Crepe");
    // The eight planets are entered by name, with Plutón beside them and the general word Planeta
    // as an entry of its own. Astronauta is shared with the professions and Cohete with transport.
    // Universo is a word of the list as well as part of the category name, so showing the name can
    // give that answer away.
    AgregarCategoria("El Universo",
                     "Sol, Luna, Estrella, Planeta, Tierra, Mercurio, Venus, Marte, Júpiter, Saturno, Urano, "
                     "Neptuno, Plutón, Cometa, Asteroide, Meteoro, Meteorito, Galaxia, Nebulosa, Universo, "
                     "Espacio, Órbita, Gravedad, Eclipse, Constelación, Satélite, Telescopio, Astronauta, "
                     "Cohete, Nave, Cosmos, Supernova, Quásar, Púlsar, Atmósfera, Cráter, Luz, Oscuridad, "
                     "Vacío, Cielo, Horizonte, Observatorio, Astronomía, Extraterrestre");
    // Ecuador is the equator here and the country in the País list; both entries are intended, as
    // the spelling is the same. Pico and Sierra are landforms here and tools under Herramientas.
    // Puerto, Frontera, Playa, Mapa, Brújula and Globo are shared with the transport list, so
    // removing one of them here does not remove it from the whole vocabulary.
    AgregarCategoria("Geografía",
                     "Monte, Colina, Valle, Río, Lago, Mar, Océano, Isla, Península, Continente, Desierto, "
                     "Bosque, Selva, Jungla, Playa, Costa, Acantilado, Cueva, Volcán, Glaciar, Llanura, "
                     "Meseta, Delta, Bahía, Golfo, Estrecho, Canal, Cabo, Archipiélago, Arrecife, Laguna, "
                     "Pantano, Cascada, Arroyo, Manantial, Estuario, Fiordo, Duna, Oasis, Pradera, Sabana, "
                     "Tundra, Estepa, Prado, Campo, Cordillera, Sierra, Pico, Cima, Cumbre, Ladera, Pendiente, "
                     "Puerto, Frontera, País, Región, Provincia, Territorio, Ecuador, Trópico, Polo, "
                     "Hemisferio, Latitud, Longitud, Mapa, Atlas, Globo, Brújula, Norte, Sur, Este, Oeste, "
                     "Clima, Terremoto, Paisaje");
    // Salud is both the category name and its first word, so the two strings are equal for that
    // entry. Médico and Enfermera repeat from the professions, and Sangre from the body list.
    AgregarCategoria("Salud",
                     "Salud, Enfermedad, Médico, Enfermera, Hospital, Clínica, Medicina, Medicamento, "
                     "Pastilla, Píldora, Inyección, Vacuna, Fiebre, Tos, Resfriado, Gripe, Dolor, Herida, "
                     "Lesión, Moratón, Fractura, Venda, Vendaje, Tirita, Cirugía, Operación, Paciente, "
                     "Ambulancia, Farmacia, Receta, Alergia, Infección, Virus, Bacteria, Dieta, Ejercicio, "
                     "Descanso, Estrés, Sangre, Pulso, Tensión, Diabetes, Cáncer, Asma, Termómetro, "
                     "Jeringuilla, Síntoma, Diagnóstico, Tratamiento, Sano, Enfermo");
    // Each country is a single word, and the same is true of the entries in the other lists: none
    // holds a space. A name of two words would be the first of its kind, so check how spaces are
    // handled before adding one. The order is not alphabetical in Spanish, as Argelia stands
    // before Andorra and Alemania comes after Georgia; a binary search over this text would miss
    // entries.
    AgregarCategoria("País, nación",
                     "Afganistán, Albania, Argelia, Andorra, Angola, Argentina, Armenia, Australia, Austria, "
                     "Azerbaiyán, Bahamas, Bahréin, Bangladés, Barbados, Bielorrusia, Bélgica, Belice, Benín, "
                     "Bután, Bolivia, Botsuana, Brasil, Brunéi, Bulgaria, Burundi, Camboya, Camerún, Canadá, "
                     "Chad, Chile, China, Colombia, Comoras, Congo, Croacia, Cuba, Chipre, Chequia, Dinamarca, "
                     "Yibuti, Dominica, Ecuador, Egipto, Eritrea, Estonia, Esuatini, Etiopía, Fiyi, Finlandia, "
                     "Francia, Gabón, Gambia, Georgia, Alemania, Ghana, Grecia, Granada, Guatemala, Guinea, "
                     "Guyana, Haití, Honduras, Hungría, Islandia, India, Indonesia, Irán, Irak, Irlanda, "
                     "Israel, Italia, Jamaica, Japón, Jordania, Kazajistán, Kenia, Kiribati, Kuwait, "
                     "Kirguistán, Laos, Letonia, Líbano, Lesoto, Liberia, Libia, Liechtenstein, Lituania, "
                     "Luxemburgo, Madagascar, Malaui, Malasia, Maldivas, Malí, Malta, Mauritania, Mauricio, "
                     "México, Micronesia, Moldavia, Mónaco, Mongolia, Montenegro, Marruecos, Mozambique, "
                     "Birmania, Namibia, Nauru, Nepal, Nicaragua, Níger, Nigeria, Noruega, Omán, Pakistán, "
                     "Palaos, Panamá, Paraguay, Perú, Filipinas, Polonia, Portugal, Catar, Rumania, Rusia, "
                     "Ruanda, Samoa, Senegal, Serbia, Seychelles, Singapur, Eslovaquia, Eslovenia, Somalia, "
                     "Sudán, Surinam, Suecia, Suiza, Siria, Tayikistán, Tanzania, Tailandia, Togo, Tonga, "
                     "Túnez, Turquía, Turkmenistán, Tuvalu, Uganda, Ucrania, Uruguay, Uzbekistán, Vanuatu, "
                     "Venezuela, Vietnam, Yemen, Zambia, Zimbabue, Inglaterra, Escocia, Holanda");
    // Seven pieces of furniture and fittings are also in La casa: Mesa, Silla, Reloj, Lámpara,
    // Cajón, Armario and Estantería. Ratón is the computer mouse here and the animal in the second
    // list. Synonyms such as Ordenador and Computadora are separate entries, with nothing to mark
    // that they mean the same.
    AgregarCategoria("La oficina",
                     "Escritorio, Mesa, Silla, Ordenador, Computadora, Teclado, Pantalla, Monitor, Ratón, "
                     "Impresora, Escáner, Fotocopiadora, Teléfono, Fax, Papel, Bolígrafo, Lápiz, Goma, Regla, "
                     "Grapadora, Grapa, Tijeras, Pegamento, Sobre, Sello, Carpeta, Archivo, Archivador, "
                     "Cuaderno, Libreta, Calendario, Agenda, Reloj, Lámpara, Cajón, Armario, Estantería, "
                     "Papelera, Calculadora, Jefe, Gerente, Director, Secretaria, Reunión, Informe, Contrato, "
                     "Factura, Correo, Carta, Documento, Plazo, Sueldo, Oficina, Pizarra, Empleado");
    // Several entries are whole words that also begin a longer one, such as Estante and
    // Estantería, so a comparison has to cover the full item between the commas and not just its
    // start. Llave is the door key here and a wrench under Herramientas, and Vela is a candle here
    // and a sail under transport.
    AgregarCategoria("La casa",
                     "Casa, Hogar, Tejado, Techo, Pared, Suelo, Puerta, Ventana, Escalera, Cocina, Dormitorio, "
                     "Habitación, Salón, Comedor, Pasillo, Recibidor, Garaje, Jardín, Desván, Buhardilla, "
                     "Sótano, Bodega, Balcón, Terraza, Chimenea, Sofá, Sillón, Butaca, Mesa, Silla, Cama, "
                     "Almohada, Manta, Sábana, Colchón, Armario, Alacena, Cajón, Estante, Estantería, Espejo, "
                     "Lámpara, Cortina, Alfombra, Felpudo, Fregadero, Lavabo, Grifo, Ducha, Inodoro, Retrete, "
                     "Toalla, Jabón, Nevera, Frigorífico, Congelador, Horno, Microondas, Lavavajillas, "
                     "Lavadora, Secadora, Tetera, Tostadora, Batidora, Plato, Cuenco, Taza, Vaso, Copa, "
                     "Tenedor, Cuchillo, Cuchara, Sartén, Olla, Cazuela, Televisor, Radio, Calefacción, "
                     "Radiador, Ventilador, Aspiradora, Escoba, Fregona, Cubo, Timbre, Llave, Cerradura, "
                     "Verja, Valla, Seto, Césped, Porche, Cojín, Edredón, Jarrón, Reloj, Vela, Cuadro, "
                     "Interruptor, Enchufe, Bombilla");
    // Singular or plural is part of the entry: things worn in pairs are plural, as in Zapatos,
    // Guantes and Calcetines, while Pantalón is singular and Vaqueros plural. Zapato would not
    // equal the entry Zapatos in an exact comparison. Mono is a garment here and a monkey among
    // the animals, and Cuello is a collar here and the neck in the body list.
    AgregarCategoria("Ropa, vestuario",
                     "Camisa, Blusa, Pantalón, Vaqueros, Falda, Vestido, Traje, Chaqueta, Abrigo, Gabardina, "
                     "Impermeable, Jersey, Suéter, Sudadera, Chaleco, Pijama, Camisón, Bata, Albornoz, "
                     "Calzoncillos, Bragas, Sujetador, Calcetines, Medias, Leotardos, Zapatos, Botas, "
                     "Sandalias, Zapatillas, Chanclas, Tacones, Sombrero, Gorra, Gorro, Bufanda, Guantes, "
                     "Manoplas, Cinturón, Corbata, Pajarita, Uniforme, Mono, Delantal, Biquini, Chándal, "
                     "Mallas, Americana, Poncho, Quimono, Esmoquin, Cuello, Manga, Bolsillo, Botón, "
                     "Cremallera, Bolso, Camiseta, Capa, Túnica, Mocasines, Alpargatas");
    // Short and full forms stand side by side as independent entries: Bici with Bicicleta, and
    // Moto with Motocicleta. The list goes beyond vehicles to people, places, documents and car
    // parts, so overlaps are frequent. Piloto and Conductor are also professions, and Metro is the
    // underground here but a measuring tool under Herramientas.
    AgregarCategoria("Transporte, viajes",
                     "Coche, Automóvil, Autobús, Tren, Tranvía, Taxi, Bicicleta, Bici, Moto, Motocicleta, "
                     "Patinete, Camión, Furgoneta, Autocar, Avión, Avioneta, Helicóptero, Barco, Buque, Navío, "
                     "Ferri, Transbordador, Yate, Canoa, Kayak, Balsa, Submarino, Metro, Estación, Aeropuerto, "
                     "Puerto, Andén, Billete, Pasaporte, Visado, Equipaje, Maleta, Mochila, Bolsa, Mapa, Guía, "
                     "Hotel, Hostal, Albergue, Motel, Camping, Caravana, Vacaciones, Viaje, Excursión, "
                     "Crucero, Gira, Turista, Viajero, Pasajero, Conductor, Piloto, Capitán, Tripulación, "
                     "Azafata, Carretera, Calle, Avenida, Autopista, Autovía, Puente, Túnel, Rotonda, "
                     "Glorieta, Cruce, Tráfico, Atasco, Carril, Acera, Aparcamiento, Gasolinera, Gasolina, "
                     "Combustible, Gasóleo, Motor, Rueda, Neumático, Freno, Cinturón, Volante, Salida, "
                     "Llegada, Retraso, Horario, Reserva, Vuelo, Pista, Terminal, Aduana, Frontera, Recuerdo, "
                     "Postal, Cámara, Gafas, Playa, Destino, Ruta, Itinerario, Distancia, Velocidad, "
                     "Kilómetro, Milla, Brújula, Vía, Ferrocarril, Raíl, Vagón, Locomotora, Carro, Carreta, "
                     "Trineo, Globo, Planeador, Cohete, Autoestop, Trayecto, Tarifa, Peaje, Acelerador, "
                     "Claxon, Bocina, Faro, Parabrisas, Parachoques, Retrovisor, Marcha, Camarote, Cubierta, "
                     "Ancla, Vela, Remo, Muelle, Embarcadero, Seguro, Embajada, Moneda, Aerolínea, "
                     "Alojamiento, Turismo, Pensión, Parador, Tarjeta, Embarque, Facturación, Escala, "
                     "Trasbordo, Pasaje");
    // Five words are shared with the transport list, some in another sense: Moneda, Billete,
    // Bolsa, Seguro and Pensión. Bolsa, for example, is the stock exchange here and a bag there.
    // Capital means money here, although it is also the first word of the next category's name.
    // Economía closes the list and is part of its own category name too.
    AgregarCategoria("Economía, comercio",
                     "Dinero, Efectivo, Moneda, Billete, Banco, Cuenta, Crédito, Débito, Préstamo, Hipoteca, "
                     "Interés, Deuda, Impuesto, Precio, Coste, Valor, Beneficio, Ganancia, Pérdida, Ingreso, "
                     "Sueldo, Salario, Presupuesto, Inversión, Inversor, Acción, Bolsa, Mercado, Comercio, "
                     "Exportación, Importación, Negocio, Empresa, Corporación, Industria, Fábrica, Tienda, "
                     "Supermercado, Cliente, Vendedor, Comprador, Comerciante, Minorista, Mayorista, "
                     "Proveedor, Producto, Mercancía, Servicio, Venta, Rebaja, Descuento, Ganga, Recibo, "
                     "Factura, Pago, Cheque, Cartera, Monedero, Inflación, Recesión, Crecimiento, Crisis, "
                     "Desempleo, Paro, Empleo, Trabajo, Trabajador, Empleado, Empresario, Sindicato, Huelga, "
                     "Contrato, Acuerdo, Negociación, Competencia, Monopolio, Marca, Publicidad, Gasto, "
                     "Ahorro, Pensión, Seguro, Divisa, Euro, Dólar, Libra, Peso, Cambio, Capital, Economía");
    // Articles are left off, as in Habana, Cairo and Valeta, which keeps each capital to one word.
    // Nine entries are spelled just like a country in the País list: Yibuti, Luxemburgo, Mónaco,
    // Singapur, Túnez, México, Guatemala, Panamá and Kuwait. The entries are not paired with
    // countries, so neither list can be used to look up the other by position.
    AgregarCategoria("Capital de país",
                     "Kabul, Tirana, Argel, Luanda, Ereván, Canberra, Viena, Bakú, Nasáu, Manama, Daca, "
                     "Bridgetown, Minsk, Bruselas, Belmopán, Berna, Timbu, Sucre, Sarajevo, Gaborone, "
                     "Brasilia, Sofía, Uagadugú, Gitega, Praia, Yaundé, Ottawa, Bangui, Yamena, Santiago, "
                     "Pekín, Bogotá, Moroni, Kinsasa, Brazzaville, Zagreb, Habana, Nicosia, Praga, Copenhague, "
                     "Yibuti, Roseau, Quito, Cairo, Malabo, Asmara, Tallin, Mbabane, Suva, Helsinki, París, "
                     "Libreville, Banjul, Tiflis, Berlín, Acra, Atenas, Conakri, Bisáu, Georgetown, "
                     "Tegucigalpa, Budapest, Reikiavik, Yakarta, Teherán, Bagdad, Dublín, Jerusalén, Roma, "
                     "Kingston, Tokio, Amán, Astaná, Nairobi, Tarawa, Pristina, Biskek, Vientián, Riga, "
                     "Beirut, Maseru, Monrovia, Trípoli, Vaduz, Vilna, Luxemburgo, Antananarivo, Lilongüe, "
                     "Malé, Bamako, Valeta, Nuakchot, Chisinau, Mónaco, Ulanbator, Podgorica, Rabat, Maputo, "
                     "Naipyidó, Windhoek, Katmandú, Ámsterdam, Wellington, Managua, Niamey, Abuya, Pionyang, "
                     "Skopie, Oslo, Mascate, Islamabad, Asunción, Lima, Manila, Varsovia, Lisboa, Doha, "
                     "Bucarest, Moscú, Kigali, Basseterre, Castries, Kingstown, Apia, Riad, Dakar, Belgrado, "
                     "Victoria, Freetown, Singapur, Bratislava, Liubliana, Honiara, Mogadiscio, Pretoria, "
                     "Seúl, Yuba, Madrid, Colombo, Jartum, Paramaribo, Estocolmo, Damasco, Taipéi, Dusambé, "
                     "Dodoma, Bangkok, Dili, Lomé, Túnez, Ankara, Asjabad, Kampala, Kiev, Londres, Washington, "
                     "Montevideo, Taskent, Caracas, Hanói, Saná, Lusaka, Harare, México, Guatemala, Panamá, "
                     "Kuwait");
    // Some entries differ by one final letter and are still different tools: Mazo and Maza,
    // Cuchillo and Cuchilla. A loose match that ignores the ending would confuse them. Regla,
    // Tijeras and Pegamento are shared with the office, and Escalera, Llave and Cuchillo with the
    // house.
    AgregarCategoria("Herramientas",
                     "Martillo, Clavo, Tornillo, Destornillador, Llave, Alicates, Tenazas, Sierra, Serrucho, "
                     "Taladro, Cincel, Lima, Lija, Hacha, Pala, Azada, Rastrillo, Horca, Carretilla, Escalera, "
                     "Cinta, Metro, Regla, Nivel, Sargento, Yunque, Palanca, Mazo, Maza, Paleta, Llana, "
                     "Brocha, Pincel, Rodillo, Tijeras, Cuchillo, Cuchilla, Navaja, Cúter, Hoz, Perno, Tuerca, "
                     "Arandela, Bisagra, Pegamento, Cuerda, Cadena, Gancho, Polea, Amoladora, Torno, Soldador, "
                     "Linterna, Manguera, Pico");
    // The category is not limited to cities that are not capitals: the run from Londres to Quito
    // repeats 36 entries of the capitals list. A spelling change to one of those must be made in
    // both places to keep them equal. Foreign cities use their Spanish names where one is common,
    // so Colonia is the German city and Burdeos the French one. This is the nineteenth and last
    // call; a category added after it leaves the earlier positions as they are, but changes the
    // total.
    AgregarCategoria("Ciudad",
                     "Barcelona, Valencia, Sevilla, Zaragoza, Málaga, Murcia, Palma, Bilbao, Alicante, "
                     "Córdoba, Valladolid, Vigo, Gijón, Granada, Oviedo, Santander, Pamplona, Almería, Burgos, "
                     "Salamanca, Albacete, Badajoz, Huelva, Cádiz, Jaén, Lérida, Tarragona, León, Toledo, "
                     "Cáceres, Segovia, Ávila, Soria, Teruel, Cuenca, Huesca, Zamora, Palencia, Lugo, Orense, "
                     "Pontevedra, Gerona, Castellón, Mérida, Marbella, Jerez, Elche, Cartagena, Getafe, "
                     "Móstoles, Leganés, Fuenlabrada, Sabadell, Tarrasa, Badalona, Reus, Ibiza, Benidorm, "
                     "Ceuta, Melilla, Algeciras, Ferrol, Ronda, Lorca, Motril, Gandía, Torrevieja, Ponferrada, "
                     "Guadalajara, Monterrey, Puebla, Tijuana, Cancún, Acapulco, Veracruz, Oaxaca, Medellín, "
                     "Cali, Barranquilla, Guayaquil, Cusco, Arequipa, Trujillo, Valparaíso, Concepción, "
                     "Rosario, Mendoza, Salvador, Recife, Fortaleza, Curitiba, Manaos, Belén, Shanghái, "
                     "Bombay, Estambul, Karachi, Lagos, Osaka, Chicago, Houston, Filadelfia, Dallas, Boston, "
                     "Seattle, Denver, Miami, Atlanta, Detroit, Toronto, Montreal, Vancouver, Sídney, "
                     "Melbourne, Brisbane, Perth, Adelaida, Auckland, Mánchester, Liverpool, Birmingham, "
                     "Glasgow, Edimburgo, Hamburgo, Múnich, Colonia, Fráncfort, Stuttgart, Dresde, Leipzig, "
                     "Milán, Nápoles, Turín, Florencia, Venecia, Génova, Bolonia, Palermo, Marsella, Lyon, "
                     "Tolosa, Niza, Burdeos, Lille, Nantes, Estrasburgo, Oporto, Róterdam, Amberes, Gante, "
                     "Ginebra, Zúrich, Basilea, Cracovia, Gdansk, Breslavia, Járkov, Odesa, Novosibirsk, "
                     "Kazán, Samara, Ekaterimburgo, Vladivostok, Esmirna, Antalya, Alejandría, Casablanca, "
                     "Marrakech, Fez, Tánger, Durban, Johannesburgo, Mombasa, Dubái, Yeda, Medina, Isfahán, "
                     "Tabriz, Basora, Mosul, Alepo, Lahore, Calcuta, Madrás, Bangalore, Hyderabad, Cantón, "
                     "Shenzhen, Chongqing, Tianjin, Wuhan, Chengdú, Nankín, Hangzhou, Harbin, Busan, Yokohama, "
                     "Nagoya, Sapporo, Kobe, Kioto, Hiroshima, Surabaya, Bandung, Cebú, Mandalay, Rangún, "
                     "Almaty, Samarcanda, Bujará, Londres, París, Berlín, Madrid, Roma, Lisboa, Viena, Praga, "
                     "Budapest, Varsovia, Moscú, Atenas, Dublín, Oslo, Estocolmo, Helsinki, Copenhague, "
                     "Ámsterdam, Bruselas, Tokio, Seúl, Pekín, Bangkok, Yakarta, Manila, Hanói, Cairo, "
                     "Nairobi, Lima, Bogotá, Caracas, Santiago, Habana, Montevideo, Asunción, Quito, Oxford, "
                     "Cambridge, Cardiff, Belfast, Sheffield, Brighton, Plymouth, Southampton, York, Aberdeen, "
                     "Baltimore, Pittsburgh, Cleveland, Cincinnati, Indianápolis, Milwaukee, Minneapolis, "
                     "Memphis, Nashville, Orlando, Portland, Sacramento, Quebec, Salzburgo, Pisa");
}

}  // namespace Utilidades
