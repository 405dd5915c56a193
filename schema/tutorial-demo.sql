-- First help pages of the tutorial database, on the subjects the staff opens first.
-- This file is UTF-8; the script loader sends its text in Windows-1252. Subjects match the screen's help
-- subjects exactly, accents included. A page holds at most 1000 characters, line breaks (CR LF) counted.

insert into TUTORIAL (ASSUNTO, PAGINA, TEXTO) values ('CADASTRO DE MATÉRIAS PRIMAS ALOPÁTICAS', 1,
'Esta tela mantém o cadastro dos fitoterápicos da farmácia.

Cada fitoterápico tem descrição, código, categoria de preço, unidade, custo unitário em R$, lote (com fornecedor e validade), validade após manipulado e estoques mínimo e máximo.

Para começar, informe seu nome e sua senha no quadro "Identificação do Usuário" e tecle ENTER.

Com os botões do navegador, no alto à esquerda, você passa para o primeiro, o anterior, o próximo ou o último fitoterápico, inclui, exclui, altera, grava ou cancela.

O código é gerado pelo sistema na inclusão e não pode ser alterado.

A descrição é gravada sempre com a primeira letra maiúscula, as demais minúsculas e sem acentos: "GUARANÁ EM PÓ" fica "Guarana em po".');

insert into TUTORIAL (ASSUNTO, PAGINA, TEXTO) values ('CADASTRO DE MATÉRIAS PRIMAS ALOPÁTICAS', 2,
'Botões da tela:

Tabela (Alt+T) - todos os fitoterápicos em forma de tabela.
Sinônimos (Alt+N) - outros nomes pelos quais o fitoterápico é conhecido.
Pesquisar (Alt+Q) - localiza um fitoterápico pelo início do nome ou de um sinônimo.
Ficha Técnica (Alt+H) - texto livre com os dados técnicos da matéria prima.
Fechar (Alt+F ou ESC) - encerra o cadastro.

Durante uma inclusão ou alteração estes botões ficam desabilitados: grave ou cancele pelo navegador para liberá-los.

Nos campos, ENTER passa para o campo seguinte, como a tecla TAB.

Ao digitar o lote, o sistema busca no estoque o fornecedor e a validade daquele lote. Se o lote não for o primeiro do fitoterápico, aparece a lista "Lotes Existentes" para escolher.

Dúvidas sobre um campo ou botão: clique nele com o botão direito do mouse e escolha "Ajuda".');

insert into TUTORIAL (ASSUNTO, PAGINA, TEXTO) values ('CADASTRO DE MATÉRIAS PRIMAS ALOPÁTICAS', 3,
'Avisos do cadastro:

Descrição repetida - ao gravar, se outro componente (de qualquer grupo) já tiver a mesma descrição, o sistema mostra o código e o grupo dele e pergunta se deseja cadastrar assim mesmo. "Não" volta para a descrição, com o texto digitado, para corrigi-la.

Lotes vencidos - na lista "Lotes Existentes", o lote vencido aparece em vermelho e o lote que vence nos próximos 30 dias em laranja. Ao escolher um lote vencido o sistema informa a data e pede confirmação: matéria prima vencida não deve ser usada na manipulação.

Páginas do manual - embaixo das setas aparece "Página N de M": a página que está sendo lida e quantas o assunto tem.');

insert into TUTORIAL (ASSUNTO, PAGINA, TEXTO) values ('PESQUISAR', 1,
'Para localizar um fitoterápico:

1. Clique em "Pesquisar" (ou tecle Alt+Q).
2. Digite o início do nome e tecle ENTER. Tanto faz digitar com letras maiúsculas ou minúsculas, com ou sem acentos: "GUARANÁ" encontra "Guarana em po".
3. Se só um fitoterápico começar pelo texto digitado, ele aparece direto na tela.
4. Se houver vários, escolha na lista "Opções mais próximas" com as setas e tecle ENTER. ESC desiste.
5. Se nenhuma descrição começar pelo texto, a pesquisa procura nos sinônimos: "Macela" leva à Camomila, "Erva cidreira" leva à Melissa.

ENTER com o campo vazio, ou ESC, fecha a pesquisa sem mudar de fitoterápico.');

insert into TUTORIAL (ASSUNTO, PAGINA, TEXTO) values ('PESQUISAR', 2,
'Dicas de pesquisa:

- O sinal % vale por qualquer sequência de letras: "%mila" encontra todas as descrições que contêm "mila".
- O sinal _ vale por uma letra qualquer.
- A pesquisa consulta o servidor na hora: encontra também fitoterápicos cadastrados há pouco em outras estações.

Quando nada é encontrado aparece a mensagem "Não foi encontrado nenhum componente com a descrição iniciada por ...". O texto continua no campo: corrija-o e tecle ENTER de novo, ou tecle ESC para sair.

Na próxima pesquisa o campo já mostra o último texto pesquisado, todo selecionado: é só digitar por cima.');

insert into TUTORIAL (ASSUNTO, PAGINA, TEXTO) values ('SINÔNIMOS', 1,
'Sinônimos são outros nomes pelos quais o fitoterápico é conhecido, por exemplo "Macela" para a Camomila ou "Erva cidreira" para a Melissa. A pesquisa encontra o fitoterápico também pelo sinônimo.

Para incluir um sinônimo:
1. Localize o fitoterápico e clique em "Sinônimos" (Alt+N).
2. Digite o nome na linha em branco e tecle ENTER. O sinônimo só é gravado com o ENTER.
3. Para mais um sinônimo, desça com a seta para uma nova linha.

O sinônimo é gravado como as descrições: primeira letra maiúscula e sem acentos ("CAMOMILA ROMANA" fica "Camomila romana").

Um sinônimo não pode ser igual à descrição de um componente já cadastrado, de qualquer grupo: nesse caso aparece um aviso e nada é gravado.

Para sair clique em "Fechar". Um nome digitado sem ENTER é descartado.');

insert into TUTORIAL (ASSUNTO, PAGINA, TEXTO) values ('CUSTO UNITÁRIO R$', 1,
'Informe o custo de uma unidade (1 g ou 1 ml) da matéria prima, em reais, com até 4 casas decimais. Exemplo: 0,0850.

O custo não pode ser menor que R$ 0,0001: nesse caso aparece um aviso e o cursor volta ao campo.

Ao sair do campo, o sistema recalcula o preço de venda:

   Preço R$ = Custo R$ x Multiplicador / Divisor da unidade

Exemplo: custo 0,0850, multiplicador 5 e divisor 1 dão o preço de R$ 0,425 por grama.

Duas opções do arquivo QUINTARA.INI mudam o cálculo:
- "USAR F.C. NO PRECO DE VENDA" igual a Sim: o preço é multiplicado também pelo fator de correção.
- "USAR FAT. DILUICAO NO CALC. DO PRECO DE VENDA" igual a Sim: o preço é multiplicado também pelo fator de diluição.

Os novos valores só ficam gravados quando a alteração é gravada pelo navegador.');

insert into TUTORIAL (ASSUNTO, PAGINA, TEXTO) values ('CUSTO UNITÁRIO R$', 2,
'Matérias primas importadas têm o custo em dólar, informado em outro módulo do QUINTARA. Para elas o custo em reais é calculado pelo sistema, e o valor digitado no campo é substituído:

   Custo R$ = Custo US$ x Fator de Ajuste
   Preço US$ = Custo US$ x Multiplicador / Divisor da unidade
   Preço R$ = Preço US$ x Fator de Ajuste

O Fator de Ajuste (a cotação do dólar) é mantido no módulo "Tabelas". Sem ele o cadastro não pode ser usado.

Exemplo: custo de US$ 0,0650, fator de ajuste 5,45 e multiplicador 6 dão custo de R$ 0,35425 e preço de R$ 2,1255 por grama.');

-- Windows text boxes separate lines with CR LF, whatever line ends this file was saved with.
update TUTORIAL set TEXTO = replace(replace(TEXTO, ascii_char(13) || ascii_char(10), ascii_char(10)),
    ascii_char(10), ascii_char(13) || ascii_char(10));

commit;
